// Bounds of a paired count: the smallest and largest total when each of n counts 1, each of m
// must be grouped with one of the n, one of the m per each of the n is free and every further
// one counts 1.
// Keywords: minimum and maximum fare, adults and children, grown-ups with kids, bus fare, bounds,
// grown-ups, kids ride free.
// Input: two integers n m, n >= 0, m >= 0 and n + m <= 2^31 - 1.
// Output: the smallest and the largest total as "%d %d", or "Impossible" when some of the m have
// none of the n to join; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the smallest total is max(n, m), the largest n + m - 1.
// Cost: constant.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int n, m;  // the instance, as read

// Reads one count; refuses it when missing, unreadable or outside 0..2^31 - 1. It is read into
// 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readCount(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "pair_cover_bounds: expected two integers n m\n");
        exit(2);
    }
    if (v < 0 || v > INT_MAX) {
        fprintf(stderr, "pair_cover_bounds: %s = %lld is outside 0..2147483647\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readCount("n");
    m = readCount("m");
    if ((long long)n + m > INT_MAX) {
        fprintf(stderr, "pair_cover_bounds: n + m = %lld passes 2^31 - 1\n", (long long)n + m);
        return 2;
    }
    if (n == 0 && m == 0)
        printf("%d %d", 0, 0);
    else if (n == 0)
        printf("Impossible");
    else if (m == 0 || m == 1)
        printf("%d %d", n, n);  // a single one of the m is always free
    else
        printf("%d %d", n > m ? n : m, n + m - 1);
    return 0;
}
