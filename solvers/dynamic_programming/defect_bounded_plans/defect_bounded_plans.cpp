// Work plans within a defect budget: counts the ways n programmers (defect rates a_i per line)
// can write exactly m lines together with at most b defects in all, modulo a given number.
// Knapsack count over (lines, defects), two programmer layers.
// Input: "n m b modulus", then n rates. Output: the count and a newline.
// Cost: n * (m + 1) * (b + 1) steps, about 125 million at the limits.
#include <cstdio>

int a[501];             // defect rate of each programmer
int dp[2][501][501];    // [layer][lines][defects]

int main() {
    int n, m, b, mod;
    if (scanf("%d%d%d%d", &n, &m, &b, &mod) != 4) return 0;
    if (n < 1 || n > 501 || m < 0 || m > 500 || b < 0 || b > 500 || mod < 1) {
        fprintf(stderr, "n = %d, m = %d, b = %d or modulus %d is outside the tables\n", n, m, b, mod);
        return 2;
    }
    for (int i = 0; i < n; i++) {
        if (scanf("%d", &a[i]) != 1) return 0;
        if (a[i] < 0) {
            fprintf(stderr, "defect rate %d is negative\n", a[i]);
            return 2;
        }
    }
    dp[0][0][0] = 1;
    for (int j = 1; j <= n; j++) {
        int cur = j % 2, prev = 1 - cur, rate = a[j - 1];
        for (int k = 0; k <= m; k++)
            for (int l = 0; l <= b; l++) {
                int v = dp[prev][k][l];  // programmer j writes no further line
                if (k >= 1 && l >= rate) v += dp[cur][k - 1][l - rate];  // one more line by j
                if (v >= mod) v -= mod;  // both terms are below the modulus, so one subtraction reduces
                dp[cur][k][l] = v;
            }
    }
    int answer = 0;
    for (int l = 0; l <= b; l++) {
        answer += dp[n % 2][m][l];
        while (answer >= mod) answer -= mod;
    }
    printf("%d\n", answer);
    return 0;
}
