// Paths of a given weight with a heavy edge: counts the ordered sequences of numbers 1..k with
// sum n that contain some number >= d (downward paths of weight n in the k-ary tree with edge
// weights 1..k using a heavy edge), modulo 1000000007. Input: "n k d" (1 <= n, k <= 100,
// 1 <= d <= k). Output: the count and a newline. Cost: O(n * k).
#include <cstdio>

int dp[2][101];  // row 0: sequences with sum i; row 1: those holding a number >= d

// Fills both rows for sums 0..n.
void build_dp(int n, int k, int d) {
    const int mod = 1000000007;
    dp[0][0] = 1;
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= k; j++)
            if (i - j >= 0) dp[0][i] = (dp[0][i] + dp[0][i - j]) % mod;
    for (int i = 1; i <= n; i++) {
        for (int j = 1; j <= d - 1; j++)  // a light last number
            if (i - j >= 0) dp[1][i] = (dp[1][i] + dp[1][i - j]) % mod;
        for (int j = d; j <= k; j++)  // a heavy last number
            if (i - j >= 0) dp[1][i] = (dp[1][i] + dp[0][i - j]) % mod;
    }
}

int main() {
    int n, k, d;
    if (scanf("%d %d %d", &n, &k, &d) != 3) return 0;
    if (n < 0 || n > 100) {
        fprintf(stderr, "n = %d is outside 0..100\n", n);
        return 2;
    }
    build_dp(n, k, d);
    printf("%d\n", dp[1][n]);
    return 0;
}
