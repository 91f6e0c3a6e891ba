// Pairwise squared distance sum: the sum of squared distances over all pairs of n integer points,
// by the identity n * sum(x^2 + y^2) - (sum x)^2 - (sum y)^2, in one pass without storing points.
// Input: n, then n points "x y". Output: the sum, no newline. Cost: O(n).
#include <cstdio>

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

int main() {
    if (scanf("%d", &n) != 1) return 0;
    // Squares are formed in 64 bits and the final identity in 128 bits: coordinates and n have
    // no stated bound, and the result is the same wherever 32/64-bit arithmetic would not overflow.
    __int128 sq = 0;  // sum of x^2 + y^2
    long long sumX = 0, sumY = 0;
    for (int i = 0; i < n; i++) {
        int x, y;
        if (scanf("%d%d", &x, &y) != 2) break;
        sq += (__int128)x * x + (__int128)y * y;
        sumX += x;
        sumY += y;
    }
    __int128 total = (__int128)n * sq - (__int128)sumX * sumX - (__int128)sumY * sumY;
    printWide((unsigned __int128)total);
    return 0;
}
