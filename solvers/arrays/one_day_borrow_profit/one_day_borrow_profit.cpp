// One day borrow profit: the best profit from borrowing a unit for one day, selling it and
// buying it back the next day, or 0 when no day gives a positive profit.
// Keywords: short selling, borrow and sell, daily prices, honey barrel, bear, maximum profit,
// borrow for a day, sell and buy back, profit, short sale.
// Input: "n c", 2 <= n <= 1002, 0 <= c <= 2^31-1, then n daily prices, each an integer in
// -2^31..2^31-1.
// Output: "0" when no profit is positive, otherwise the profit with "%lld"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: borrowing on day i earns x_i - x_(i+1) - c, computed in 64 bits.
// Cost: one pass over the n prices.
#include <cstdio>
#include <cstdlib>

int n, c;
int x[1002];     // capacity: n <= 1002
long long best;  // a difference of prices less a fee spans more than 32 bits

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "one_day_borrow_profit: %s\n", what);
    exit(2);
}

int main() {
    long long vn, vc;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &vn, &vc) != 2) refuse("expected two integers n c");
    if (vn < 2 || vn > 1002) {
        fprintf(stderr, "one_day_borrow_profit: n = %lld is outside 2..1002\n", vn);
        exit(2);
    }
    if (vc < 0 || vc > 2147483647LL) {
        fprintf(stderr, "one_day_borrow_profit: c = %lld is outside 0..2^31-1\n", vc);
        exit(2);
    }
    n = (int)vn, c = (int)vc;
    for (int i = 0; i < n; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) refuse("expected n prices");
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "one_day_borrow_profit: price %lld is outside the 32-bit range\n", v);
            exit(2);
        }
        x[i] = (int)v;
    }
    best = (long long)x[0] - x[1] - c;
    for (int i = 0; i <= n - 2; i++) {
        long long p = (long long)x[i] - x[i + 1] - c;
        if (p > best) best = p;
    }
    if (best <= 0)
        printf("0");
    else
        printf("%lld", best);
    return 0;
}
