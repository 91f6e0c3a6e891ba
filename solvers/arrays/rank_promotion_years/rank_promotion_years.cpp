// Rank promotion years: the years it takes to rise from rank a to rank b on a ladder where
// rising from rank i to i + 1 takes t_i years.
// Keywords: ranks, promotion, ladder, years of service, range sum, army ranks, military ranks, from
// rank a to rank b.
// Input: n, 2 <= n <= 100, then the n - 1 durations t_1..t_(n-1), each 1..100, then "a b"
// with 1 <= a <= b <= n.
// Output: the sum t_a + ... + t_(b-1) with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the durations t_a..t_(b-1) added up in one loop.
// Cost: one pass over at most 99 steps.
#include <cstdio>
#include <cstdlib>

int t[100];  // t[1..n-1]; position 0 holds nothing. Capacity: n <= 100

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "rank_promotion_years: %s\n", what);
    exit(2);
}

int main() {
    long long v, w;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the rank count n");
    if (v < 2 || v > 100) {
        fprintf(stderr, "rank_promotion_years: n = %lld is outside 2..100\n", v);
        exit(2);
    }
    int n = (int)v;
    for (int i = 1; i <= n - 1; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected n - 1 durations");
        if (v < 1 || v > 100) {
            fprintf(stderr, "rank_promotion_years: duration %lld is outside 1..100\n", v);
            exit(2);
        }
        t[i] = (int)v;
    }
    if (scanf("%lld %lld", &v, &w) != 2) refuse("expected the ranks a b");
    if (v < 1 || v > w || w > n) {  // the steps a..b-1 must lie in t[1..n-1]
        fprintf(stderr, "rank_promotion_years: a = %lld, b = %lld: need 1 <= a <= b <= %d\n", v, w,
                n);
        exit(2);
    }
    int a = (int)v, b = (int)w;
    int sum = 0;
    for (int i = a; i <= b - 1; i++) sum += t[i];
    printf("%d", sum);
    return 0;
}
