// Mirror permutation: reads n (1 <= n <= 100000, "%d") and prints a permutation p of 1..n with
// p[p[i]] = n - i + 1 for every i, as "%d " values and the last one with "%d\n", or "-1\n" when
// none exists (n mod 4 is 2 or 3). Positions fall into 4-cycles around a middle fixed point.
// Cost: one pass over n positions.
#include <cstdio>

int ans[100002];  // p, 1-based
int n;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n > 100000) {
        fprintf(stderr, "n = %d is outside 1..100000\n", n);
        return 2;
    }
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
