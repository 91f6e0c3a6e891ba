// Expected capped number of successes: the expectation of min(n, X), X the successes in t trials
// of probability p, by dynamic programming over (successes still possible, steps left).
// Input: "n p t" (1 <= n, t <= 2000). Output: the expectation with six decimals, no newline.
// Cost: n * t steps; a 2001 x 2001 table of doubles.
#include <cstdio>

double d[2001][2001];  // (i, j): expected successes in j steps when at most i more can happen

int main() {
    int n, t;
    double p;
    if (scanf("%d%lf%d", &n, &p, &t) != 3) return 0;
    if (n < 0 || n > 2000 || t < 0 || t > 2000) {
        fprintf(stderr, "n = %d or t = %d is outside 0..2000\n", n, t);
        return 2;
    }
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= t; j++)
            d[i][j] = (1 - p) * d[i][j - 1] + p * (1 + d[i - 1][j - 1]);
    printf("%lf", d[n][t]);
    return 0;
}
