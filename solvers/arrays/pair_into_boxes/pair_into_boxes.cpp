// Pair into boxes: n objects with sizes s_1 <= ... <= s_n go into k boxes of one capacity, at most
// two per box (1 <= n <= 2k, n <= 100001); prints the smallest capacity, with no newline.
// Exactly q = n - k boxes hold two objects: the 2q smallest are paired smallest with largest, the
// rest stand alone, so the answer is the larger of s_n and the largest pair sum.
// Input: "n k", then the n sizes in non-decreasing order. Cost: O(n).
#include <cstdio>

int n, k;
int s[100002];  // sizes at positions 1..n

int main() {
    if (scanf("%d %d", &n, &k) != 2) return 0;
    if (n < 0 || n > 100001) {
        fprintf(stderr, "n = %d is outside 0..100001\n", n);
        return 2;
    }
    // with more than two objects per box the pairing would index past s[n]
    if (n > 2LL * k) {
        fprintf(stderr, "n = %d exceeds twice k = %d\n", n, k);
        return 2;
    }
    for (int i = 1; i <= n; i++)
        if (scanf("%d", &s[i]) != 1) break;
    long long ans = s[n];  // 64-bit: a pair of sizes can exceed 32 bits
    int q = n - k;         // boxes holding two objects
    for (int p = 1; p <= q; p++) {
        long long pair = (long long)s[p] + s[2 * q + 1 - p];
        if (pair > ans) ans = pair;
    }
    printf("%lld", ans);
    return 0;
}
