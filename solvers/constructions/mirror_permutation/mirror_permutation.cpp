// Mirror permutation: a permutation p of 1..n with p[p[i]] = n - i + 1 for every i, or -1 when none
// exists (n mod 4 is 2 or 3).
// Keywords: permutation, lucky permutation, square root of a permutation, reversal, 4-cycles,
// p[p[i]] = n - i + 1, permutation construction.
// Input: one integer n, 1 <= n <= 100000.
// Output: the values separated by blanks with a newline after the last, or "-1" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: positions fall into 4-cycles around a middle fixed point.
// Cost: one pass over n positions.
#include <cstdio>

int ans[100002];  // p, 1-based
int n;

int main() {
    long long N;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &N) != 1) {
        fprintf(stderr, "mirror_permutation: expected one integer n\n");
        return 2;
    }
    if (N < 1 || N > 100000) {
        fprintf(stderr, "mirror_permutation: n = %lld is outside 1..100000\n", N);
        return 2;
    }
    n = (int)N;
    if (n % 4 == 2 || n % 4 == 3) {
        printf("-1\n");
        return 0;
    }
    int a = 2, b = n;  // next even value from the bottom, next value from the top
    for (int i = 1; i <= n / 2; i += 2) {
        ans[i] = a;
        ans[i + 1] = b;
        ans[n - i + 1] = b - 1;
        ans[n - i] = a - 1;
        a += 2;
        b -= 2;
    }
    if (n % 2 == 1) ans[n / 2 + 1] = n / 2 + 1;  // the only fixed point
    for (int i = 1; i <= n; i++) printf(i < n ? "%d " : "%d\n", ans[i]);
    return 0;
}
