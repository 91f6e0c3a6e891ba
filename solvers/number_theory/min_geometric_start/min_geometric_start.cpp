// Smallest start of a falling geometric sum: reads n (64-bit, n >= 1) and k (32-bit, k >= 2) and
// prints, with "%lld" and no newline, the smallest v for which
// S(v) = v + v/k + v/k^2 + ... (integer divisions, terms taken while positive) is at least n.
// Cost: a binary search over [0, n], about 63 probes of at most 63 terms each.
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
    if (scanf("%lld %d", &n, &k) != 2) return 0;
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
