// Score split groups: the first cut of a row of groups into a lower and an upper part that
// both hold between x and y people, or 0 when no cut works.
// Keywords: split, partition, prefix sum, groups, bounds, cut point, split students into two
// groups, passing score, group sizes between x and y.
// Input: m, 2 <= m <= 2^31-1, then m group sizes, each 0 <= c <= 2^31-1, then two integers
// "x y" with -2^31 <= x <= y <= 2^31-1.
// Output: the number of the first group of the upper part with "%lld" (the lower part is
// groups 1..p+1, the upper part starts at p + 2), or "0" when no cut works; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass with the running size of the lower part; the total is summed in 64 bits.
// Cost: one pass over the m sizes; memory for the m sizes.
#include <cstdio>
#include <cstdlib>
#include <vector>

int m;
std::vector<int> c;  // the sizes, 1-based as c[1..m]; grows with the sizes actually read
long long T;         // a sum of m 32-bit sizes, so 64-bit
long long a;         // people in the lower part
long long cut;       // 0 while no cut has been found
int x, y;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "score_split_groups: %s\n", what);
    exit(2);
}

int main() {
    long long v, w;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the group count m");
    if (v < 2 || v > 2147483647LL) {
        fprintf(stderr, "score_split_groups: m = %lld is outside 2..2^31-1\n", v);
        exit(2);
    }
    m = (int)v;
    c.push_back(0);
    for (int i = 1; i <= m; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected m group sizes");
        if (v < 0 || v > 2147483647LL) {
            fprintf(stderr, "score_split_groups: group size %lld is outside 0..2^31-1\n", v);
            exit(2);
        }
        c.push_back((int)v);
        T += c[i];
    }
    if (scanf("%lld%lld", &v, &w) != 2) refuse("expected the bounds x y");
    if (v < -2147483648LL || w > 2147483647LL || v > w) {
        fprintf(stderr, "score_split_groups: x = %lld, y = %lld: need -2^31 <= x <= y <= 2^31-1\n",
                v, w);
        exit(2);
    }
    x = (int)v;
    y = (int)w;
    for (int p = 0; p < m && cut == 0; p++) {
        a += c[p + 1];
        if (x <= a && a <= y && x <= T - a && T - a <= y) cut = (long long)p + 2;
    }
    if (cut == 0)
        printf("0");
    else
        printf("%lld", cut);
    return 0;
}
