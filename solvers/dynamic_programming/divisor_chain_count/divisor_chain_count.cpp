// Counting divisor chains of fixed length: the number of sequences b_1 <= ... <= b_k <= n, each
// element dividing the next, modulo 1000000007 (1 <= n, k <= 2049). A table over position and value
// is filled from the last position back. Input: "n k". Output: the count, no newline.
// Cost: about k * n * ln n additions; 34 MB of table.
#include <cstdio>

const long long no = 1000000007;
long long dp[2050][2050];  // [position][value]: ways to fill positions l..k with v at position l

int main() {
    int n, k;
    if (scanf("%d%d", &n, &k) != 2) return 0;
    if (n < 1 || n > 2049 || k < 1 || k > 2049) {
        fprintf(stderr, "n = %d or k = %d is outside 1..2049\n", n, k);
        return 2;
    }
    for (int v = 1; v <= n; v++) dp[k][v] = 1;
    for (int l = k - 1; l >= 1; l--)
        for (int v = 1; v <= n; v++)
            for (int m = v; m <= n; m += v) dp[l][v] = (dp[l][v] + dp[l + 1][m]) % no;
    long long answer = 0;
    for (int v = 1; v <= n; v++) answer = (answer + dp[1][v]) % no;
    printf("%lld", answer);
    return 0;
}
