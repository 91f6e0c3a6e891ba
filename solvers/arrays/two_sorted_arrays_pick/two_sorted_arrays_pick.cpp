// Two sorted arrays pick: whether k values of one sorted array can be chosen all strictly below m
// chosen values of another.
// Keywords: two sorted arrays, choose k and m, strictly smaller, comparison, YES or NO, every
// chosen less than.
// Input: four integers nA nB k m, 1 <= k <= nA <= 2147483647, 1 <= m <= nB <= 2147483647, then
// the nA values of A and the nB values of B, each in -2147483648..2147483647 and each array in
// non-decreasing order.
// Output: "YES" or "NO", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the k smallest of A against the m largest of B is the best choice, so only A's k-th
// value and B's m-th value from the end are compared. The arrays are not stored.
// Cost: one pass over nA + nB values, constant memory.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int nA, nB, k, m;

// Reads one integer of the instance; refuses it when missing, unreadable or outside lo..hi. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "two_sorted_arrays_pick: expected an integer %s\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "two_sorted_arrays_pick: %s = %lld is outside %lld..%lld\n", name, v, lo,
                hi);
        exit(2);
    }
    return (int)v;
}

// Reads an array of `count` values, refusing it unless they are in non-decreasing order, and
// returns the one at 0-based position `keep`.
static int readSorted(const char *name, int count, int keep) {
    int kept = 0, prev = 0;
    for (int i = 0; i < count; i++) {
        int v = readInt(name, -2147483648LL, 2147483647);
        if (i > 0 && v < prev) {
            fprintf(stderr,
                    "two_sorted_arrays_pick: %s value %d is below the one before it: "
                    "the values must be sorted\n",
                    name, v);
            exit(2);
        }
        if (i == keep) kept = v;
        prev = v;
    }
    return kept;
}

int main() {
    nA = readInt("nA", 1, 2147483647);
    nB = readInt("nB", 1, 2147483647);
    k = readInt("k", 1, nA);
    m = readInt("m", 1, nB);
    int keptA = readSorted("A", nA, k - 1);   // A[k - 1]
    int keptB = readSorted("B", nB, nB - m);  // B[nB - m]
    puts(keptA < keptB ? "YES" : "NO");
    return 0;
}
