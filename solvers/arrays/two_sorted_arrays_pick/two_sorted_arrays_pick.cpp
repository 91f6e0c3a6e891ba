// Two sorted arrays pick: whether k values of one sorted array can be chosen all strictly
// below m chosen values of another.
// Keywords: sorted arrays, choose k and m, comparison, k-th smallest, m-th largest.
// Input: "nA nB k m", 1 <= k <= nA <= 2^31-1, 1 <= m <= nB <= 2^31-1, then the nA values of
// A and the nB values of B, each an integer in -2^31..2^31-1, each array in non-decreasing order.
// Output: "YES" or "NO", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the k smallest of A against the m largest of B is the best choice, so only A's k-th
// value and B's m-th value from the end are compared; the arrays are not stored.
// Cost: one pass over nA + nB values.
#include <cstdio>
#include <cstdlib>

int nA, nB, k, m;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "two_sorted_arrays_pick: %s\n", what);
    exit(2);
}

// Reads one 32-bit field wide, so that 4294967297 cannot wrap into range.
static int readInt(const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) refuse(what);
    if (v < -2147483648LL || v > 2147483647LL) {
        fprintf(stderr, "two_sorted_arrays_pick: %lld is outside the 32-bit range\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    nA = readInt("expected four integers nA nB k m");
    nB = readInt("expected four integers nA nB k m");
    k = readInt("expected four integers nA nB k m");
    m = readInt("expected four integers nA nB k m");
    if (k < 1 || k > nA || m < 1 || m > nB) {
        fprintf(stderr, "two_sorted_arrays_pick: nA = %d, nB = %d, k = %d, m = %d: need 1 <= k <= nA, 1 <= m <= nB\n", nA, nB, k, m);
        exit(2);
    }
    int keptA = 0, keptB = 0;  // A[k - 1] and B[nB - m]
    int prev = 0;
    for (int i = 0; i < nA; i++) {
        int v = readInt("expected nA values of A");
        if (i > 0 && v < prev) refuse("A is not in non-decreasing order");
        prev = v;
        if (i == k - 1) keptA = v;
    }
    for (int i = 0; i < nB; i++) {
        int v = readInt("expected nB values of B");
        if (i > 0 && v < prev) refuse("B is not in non-decreasing order");
        prev = v;
        if (i == nB - m) keptB = v;
    }
    puts(keptA < keptB ? "YES" : "NO");
    return 0;
}
