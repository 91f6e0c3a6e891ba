// Pairwise squared distance sum: the sum of squared distances over all pairs of n integer points.
// Keywords: squared distances, all pairs, point set, sum of squares, moment of inertia, all pairs
// of points, sum of squares of distances.
// Input: n, 0 <= n <= 2^31-1, then n points "x y", each coordinate within 32 bits
// (-2^31..2^31-1).
// Output: the sum, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the identity n * sum(x^2 + y^2) - (sum x)^2 - (sum y)^2, in one pass without storing
// points; squares in 64 bits and the identity in 128 bits, so nothing overflows at the limits.
// Cost: O(n) time, constant memory.
#include <cstdio>
#include <cstdlib>

int n;

// Prints a non-negative 128-bit value in decimal.
static void printWide(unsigned __int128 v) {
    char digits[48];
    int len = 0;
    do {
        digits[len++] = (char)('0' + (int)(v % 10));
        v /= 10;
    } while (v > 0);
    while (len > 0) putchar(digits[--len]);
}

// Reads one integer into a 64-bit value and refuses it outside lo..hi.
static long long readInt(const char *what, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "pairwise_square_distance_sum: expected %s\n", what);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "pairwise_square_distance_sum: %s = %lld is outside %lld..%lld\n", what, v,
                lo, hi);
        exit(2);
    }
    return v;
}

int main() {
    n = (int)readInt("n", 0, 2147483647LL);  // no points have no pairs: the sum is 0
    __int128 sq = 0;                         // sum of x^2 + y^2
    long long sumX = 0, sumY = 0;
    for (int i = 0; i < n; i++) {
        int x = (int)readInt("a coordinate x", -2147483648LL, 2147483647LL);
        int y = (int)readInt("a coordinate y", -2147483648LL, 2147483647LL);
        sq += (__int128)x * x + (__int128)y * y;
        sumX += x;
        sumY += y;
    }
    __int128 total = (__int128)n * sq - (__int128)sumX * sumX - (__int128)sumY * sumY;
    printWide((unsigned __int128)total);
    return 0;
}
