// Pair into boxes: the smallest common box capacity for packing n sorted objects into k boxes, at
// most two objects per box.
// Keywords: bin packing, pairing, boxes of equal size, two per box, smallest capacity, box size,
// minimum capacity, pairing items.
// Input: two integers n k, 1 <= n <= 100001, n <= 2k, k <= 2147483647, then the n sizes
// s_1 <= s_2 <= ... <= s_n (non-decreasing), each in -2147483648..2147483647.
// Output: the smallest capacity with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: exactly q = n - k boxes hold two objects: the 2q smallest are paired smallest with
// largest, the rest stand alone, so the answer is the larger of s_n and the largest pair sum.
// Cost: O(n).
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int n, k;
int s[100002];  // sizes at positions 1..n

// Reads one integer of the instance; refuses it when missing, unreadable or outside lo..hi. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "pair_into_boxes: expected an integer %s\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "pair_into_boxes: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", 1, 100001);
    // with more than two objects per box the pairing would index past s[n]
    k = readInt("k", (n + 1) / 2, 2147483647);
    for (int i = 1; i <= n; i++) {
        s[i] = readInt("s_i", -2147483648LL, 2147483647);
        if (i > 1 && s[i] < s[i - 1]) {
            fprintf(stderr, "pair_into_boxes: s_%d = %d is below s_%d: sizes must be sorted\n", i,
                    s[i], i - 1);
            exit(2);
        }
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
