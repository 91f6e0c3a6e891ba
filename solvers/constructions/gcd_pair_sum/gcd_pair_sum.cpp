// Gcd pair sum: n distinct positive integers whose consecutive pairs (a1, a2), (a3, a4), ... have
// gcds adding up to k (an unpaired last number counts for nothing), or -1 when none exist.
// Keywords: greatest common divisor, gcd sum, construct a sequence, distinct integers, pairs, gcd
// of pairs, sum of gcds equals k, distinct numbers.
// Input: n k, 1 <= n <= 100000, 0 <= k <= 100000000.
// Output: the n values, each followed by a blank, no newline; or "-1" (k < n/2, or n = 1 with k > 0).
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the first pair is (x, 2x) with x = k - (n/2 - 1); every later pair is two consecutive
// integers, with gcd 1.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

long long n, k;

// Reads one integer in lo..hi; refuses a missing, unreadable or out-of-range value (one line on
// standard error, exit status 2). An overlong number reads as the 64-bit extreme, out of range.
static long long readInt(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "gcd_pair_sum: expected two integers n k\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "gcd_pair_sum: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return v;
}

int main() {
    n = readInt("n", 1, 100000);
    k = readInt("k", 0, 100000000);
    if (k < n / 2 || (n == 1 && k != 0)) {
        printf("-1");
        return 0;
    }
    long long x = k - (n / 2 - 1);
    printf("%lld ", x);
    for (long long i = 0; i < n - 1; i++) printf("%lld ", 2 * x + i);
    return 0;
}
