// Paths of a given weight with a heavy edge: how many ordered sequences of numbers 1..k with sum n
//   contain some number >= d, modulo 1000000007.
// Keywords: k-tree, paths of weight n, compositions, heavy edge, dynamic programming, edge at least
// d, ways modulo 1e9+7.
// Input: three integers n k d, 1 <= n <= 100, 1 <= k <= 100 and 1 <= d <= k.
// Output: the count modulo 1000000007 and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the sequences are the downward paths of weight n in the k-ary tree with edge weights
//   1..k that use a heavy edge; two running rows over the sum count them.
// Cost: O(n * k).
#include <cstdio>
#include <cstdlib>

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

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "heavy_edge_paths: expected three integers n k d\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "heavy_edge_paths: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    int n = readValue("n", 1, 100);
    int k = readValue("k", 1, 100);
    int d = readValue("d", 1, k);
    build_dp(n, k, d);
    printf("%d\n", dp[1][n]);
    return 0;
}
