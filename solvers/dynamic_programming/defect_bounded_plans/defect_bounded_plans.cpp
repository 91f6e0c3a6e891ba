// Defect-bounded plans: counts the ways n programmers, making a_i defects per line, can write
// exactly m lines together with at most b defects in all, modulo a given number.
// Keywords: work plans, bug budget, knapsack counting, bounded defects, ways modulo m, bugs,
// programmers, lines of code, plans, at most b bugs, ways modulo.
// Input: four integers n m b modulus, 1 <= n <= 501, 1 <= m <= 500, 0 <= b <= 500,
// 1 <= modulus <= 10^9 + 7, then n defect rates, each 0..500.
// Output: the number of good plans modulo the modulus with "%d" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: knapsack count over (lines, defects), one table updated in place programmer by
// programmer; with lines rising, the row one line shorter already counts programmer j's lines.
// Cost: n * m * (b + 1) additions, about 125 million at the limits, in a loop the compiler
// vectorises; 1 MB of table.
#include <cstdio>
#include <cstdlib>

int a[501];        // defect rate of each programmer
int dp[501][501];  // [lines][defects]: ways for the programmers so far, below the modulus

// Reads one integer into v and checks lo <= v <= hi; name describes the value in a refusal.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;  // read wide so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "defect_bounded_plans: expected %s, got end of input or a non-number\n",
                name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "defect_bounded_plans: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    int n = readValue("n", 1, 501);
    int m = readValue("m", 1, 500);
    int b = readValue("b", 0, 500);
    int mod = readValue("the modulus", 1, 1000000007);  // 10^9 + 7, the usual modulus, included
    for (int i = 0; i < n; i++) a[i] = readValue("a defect rate", 0, 500);
    dp[0][0] = 1;  // no programmer, no line, no defect
    for (int j = 1; j <= n; j++) {
        int rate = a[j - 1];
        // Rows rise, so dp[k - 1] already holds programmer j's extra lines: one more line by j.
        for (int k = 1; k <= m; k++)
            for (int l = rate; l <= b; l++) {
                int v = dp[k][l] + dp[k - 1][l - rate];
                dp[k][l] = v >= mod ? v - mod : v;  // both terms are below the modulus
            }
    }
    int answer = 0;
    for (int l = 0; l <= b; l++) {
        answer += dp[m][l];
        while (answer >= mod) answer -= mod;
    }
    printf("%d\n", answer);
    return 0;
}
