// One day borrow profit: reads n days (2 <= n <= 1002), a borrowing fee c >= 0 and the daily
// prices; borrowing on day i, selling at x_i and buying back at x_{i+1} earns x_i - x_{i+1} - c.
// Prints the largest such profit, or "0" when none is positive; no newline follows.
// Cost: one pass over the n prices.
#include <cstdio>

int n, c;
int x[1002];     // capacity: n <= 1002
long long best;  // a difference of prices less a fee spans more than 32 bits

int main() {
    if (scanf("%d%d", &n, &c) != 2) return 0;
    if (n < 0 || n > 1002) { fprintf(stderr, "n = %d is outside 0..1002\n", n); return 2; }
    for (int i = 0; i < n; i++) scanf("%d", &x[i]);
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
