// Fewest distinct summands: reads n >= 1 and k >= 2 (2k within 32 bits) and prints, with a
// newline, the smallest m such that n = 1 + (a sum of m distinct integers from 1 .. k-1), or -1.
// With m summands every total from 1 + m(m+1)/2 to highval(k, m) is reachable, so a binary
// search over m on highval alone decides.
// Cost: about 31 evaluations of highval.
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
    if (scanf("%lld %lld", &n, &k) != 2) return 0;
    printf("%lld\n", cal(n, k));
    return 0;
}
