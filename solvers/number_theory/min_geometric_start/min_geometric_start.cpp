// Smallest start of a falling geometric sum: the smallest v for which
// S(v) = v + v/k + v/k^2 + ... (integer divisions, terms taken while positive) is at least n.
// Keywords: binary search, geometric series, integer division, falling sum, smallest start, divided
// by k each time, smallest starting value.
// Input: two integers n k, 1 <= n <= 2^63 - 1 and 2 <= k <= 2^31 - 1.
// Output: v with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: binary search over [0, n] on S.
// Cost: about 63 probes of at most 63 terms each.
#include <cerrno>
#include <climits>
#include <cstdio>

long long n;  // the instance, as read
int k;

// S(v): the sum of v / k^i for i = 0, 1, ... while the term is positive. The power and the sum
// are 128-bit: k^i may pass 2^63 on the step after the last positive term, and S(v) nears 2v.
__int128 S(long long v) {
    __int128 sum = 0, power = 1;
    for (;;) {
        __int128 term = v / power;
        if (term <= 0) break;
        sum += term;
        power *= k;
    }
    return sum;
}

int main() {
    long long kk;  // k is read into 64 bits so that a number too long for 32 bits cannot wrap
    errno = 0;     // "%lld" saturates a number beyond 64 bits and reports it with ERANGE
    if (scanf("%lld", &n) != 1 || errno == ERANGE || scanf("%lld", &kk) != 1 || errno == ERANGE) {
        fprintf(stderr, "min_geometric_start: expected two integers n k\n");
        return 2;
    }
    if (n < 1) {
        fprintf(stderr, "min_geometric_start: n = %lld is below 1\n", n);
        return 2;
    }
    if (kk < 2 || kk > INT_MAX) {  // k = 1 would never let the terms vanish, k = 0 divides by 0
        fprintf(stderr, "min_geometric_start: k = %lld is outside 2..2147483647\n", kk);
        return 2;
    }
    k = (int)kk;
    long long lo = 0, hi = n;  // S(n) >= n, so n always qualifies
    while (lo < hi) {
        long long mid = lo + (hi - lo) / 2;
        if (S(mid) < n)
            lo = mid + 1;
        else
            hi = mid;
    }
    printf("%lld", lo);
    return 0;
}
