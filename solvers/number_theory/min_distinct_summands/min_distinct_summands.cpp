// Fewest distinct summands up to a bound: the smallest m such that n = 1 + (a sum of m distinct
// integers from 1 .. k-1), or -1 when no m works.
// Keywords: distinct summands, splitters, pipeline, fewest parts, binary search, sum of integers,
// pipes, water pipes, minimum splitters.
// Input: two integers n k, 1 <= n <= 2^63 - 1 and 2 <= k <= 1073741823 (2k within 32 bits).
// Output: m, or -1, with "%lld" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: with m summands every total from 1 + m(m+1)/2 to highval(k, m) is reachable, so a binary
// search over m on highval alone decides.
// Cost: about 31 evaluations of highval.
#include <cerrno>
#include <cstdio>

long long n, k;  // the instance, as read

// 1 plus the m largest summands k-1, k-2, ..., k-m.
long long highval(long long k, long long m) {
    return (k * (k + 1) - (k - m) * (k - m + 1)) / 2 - m + 1;
}

// Smallest m in [0, k] with highval(k, m) >= n, or -1 when even all summands fall short.
long long cal(long long n, long long k) {
    int lo = -1, hi = (int)k;  // lo = -1 lets m = 0 be chosen
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        if (highval(k, mid) < n)
            lo = mid;
        else
            hi = mid;
    }
    if (highval(k, hi) < n) return -1;
    return hi;
}

int main() {
    errno = 0;  // "%lld" saturates a number beyond 64 bits and reports it with ERANGE
    if (scanf("%lld", &n) != 1 || errno == ERANGE || scanf("%lld", &k) != 1 || errno == ERANGE) {
        fprintf(stderr, "min_distinct_summands: expected two integers n k\n");
        return 2;
    }
    if (n < 1) {
        fprintf(stderr, "min_distinct_summands: n = %lld is below 1\n", n);
        return 2;
    }
    if (k < 2 || k > 1073741823) {  // the search keeps k in 32 bits, and k*(k+1) in 64
        fprintf(stderr, "min_distinct_summands: k = %lld is outside 2..1073741823\n", k);
        return 2;
    }
    printf("%lld\n", cal(n, k));
    return 0;
}
