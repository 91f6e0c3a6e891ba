// Pair into boxes: the smallest common box capacity that packs n sorted objects into k boxes,
// at most two per box.
// Keywords: packing, boxes, pairs, cowbells, smallest capacity, greedy pairing.
// Input: "n k", 1 <= n <= 100001, n <= 2k, k <= 2^31-1, then n sizes, each an integer in
// -2^31..2^31-1, in non-decreasing order.
// Output: the smallest capacity with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: exactly q = n - k boxes hold two objects: the 2q smallest are paired smallest with
// largest, the rest stand alone; the answer is the larger of s_n and the largest pair sum.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int n, k;
int s[100002];  // sizes at positions 1..n

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "pair_into_boxes: %s\n", what);
    exit(2);
}

// Reads one 32-bit field wide, so that 4294967297 cannot wrap into range.
static int readInt(const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) refuse(what);
    if (v < -2147483648LL || v > 2147483647LL) {
        fprintf(stderr, "pair_into_boxes: %lld is outside the 32-bit range\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("expected two integers n k");
    k = readInt("expected two integers n k");
    if (n < 1 || n > 100001) {
        fprintf(stderr, "pair_into_boxes: n = %d is outside 1..100001\n", n);
        exit(2);
    }
    // with more than two objects per box the pairing would index past s[n]
    if (n > 2LL * k) {
        fprintf(stderr, "pair_into_boxes: n = %d exceeds twice k = %d\n", n, k);
        exit(2);
    }
    for (int i = 1; i <= n; i++) {
        s[i] = readInt("expected n sizes");
        if (i > 1 && s[i] < s[i - 1]) refuse("the sizes are not in non-decreasing order");
    }
    long long ans = s[n];  // 64-bit: a pair of sizes can exceed 32 bits
    int q = n - k;         // boxes holding two objects
    for (int p = 1; p <= q; p++) {
        long long pair = (long long)s[p] + s[2 * q + 1 - p];
        if (pair > ans) ans = pair;
    }
    printf("%lld", ans);
    return 0;
}
