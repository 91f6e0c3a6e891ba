// Kth in product table: reads n, m and k (1 <= k <= n*m) and prints, with no newline, the k-th
// smallest value of the n x m table whose cell (i, j) holds i*j.
// Binary search over the value x for the smallest x with at least k cells <= x.
// Cost: n divisions per count, about log2(n*m) counts; n, m up to a few 10^5 run in well under
// a second. All counts, bounds and midpoints are 64-bit (n*m may exceed 2^31).
#include <algorithm>
#include <cstdio>

int n, m;
long long k;

// Number of cells whose value is at most x.
long long cal(long long x) {
    long long cnt = 0;
    for (long long i = 1; i <= n; i++) cnt += std::min(x / i, (long long)m);
    return cnt;
}

// Smallest x with cal(x) >= k.
long long work() {
    long long lo = 1, hi = (long long)n * m;
    while (lo < hi) {
        long long mid = (lo + hi) >> 1;
        if (cal(mid) < k)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int main() {
    if (scanf("%d%d%lld", &n, &m, &k) != 3) return 0;
    printf("%lld", work());
    return 0;
}
