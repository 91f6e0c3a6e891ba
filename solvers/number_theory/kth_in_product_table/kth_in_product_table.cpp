// Kth in product table: the k-th smallest value of the n x m table whose cell (i, j) holds i*j,
// all n*m cells listed in non-decreasing order.
// Keywords: multiplication table, k-th smallest, order statistic, products, binary search, times
// table, kth smallest, k-th number, n by m table, binary search on answer, multiplication table
// order statistic.
// Input: three integers n m k, 1 <= n <= 2^31-1, 1 <= m <= 2^31-1, 1 <= k <= n*m.
// Output: the value with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: binary search over the value x for the smallest x with at least k cells <= x; all
// counts, bounds and midpoints are 64-bit (n*m may exceed 2^31).
// Cost: min(n, m) divisions per count, about log2(n*m) counts; a shorter side up to a few 10^5
// runs in well under a second, while both sides near 2^31 take minutes.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int n, m;
long long k;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "kth_in_product_table: %s\n", what);
    exit(2);
}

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
    long long n64, m64;  // read wide, so that 4294967297 cannot wrap into range
    errno = 0;
    if (scanf("%lld%lld%lld", &n64, &m64, &k) != 3) refuse("expected three integers n m k");
    if (n64 < 1 || n64 > INT_MAX) refuse("n is outside 1..2^31-1");
    if (m64 < 1 || m64 > INT_MAX) refuse("m is outside 1..2^31-1");
    n = (int)n64;
    m = (int)m64;
    if (errno == ERANGE || k < 1 || k > (long long)n * m) refuse("k is outside 1..n*m");
    if (n > m)
        std::swap(n, m);  // the table turned over holds the same values; count the short side
    printf("%lld", work());
    return 0;
}
