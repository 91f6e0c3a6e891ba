// Circle boundary block: the least number of grid points to block so that no integer point within
// distance n of the origin is 4-connected to one outside.
// Keywords: lattice disc, grid points, blocking, boundary, circle, connectivity, block points,
// special points, disc of radius n, integer points, 4-connected.
// Input: one integer n, 0 <= n <= 2^31-1.
// Output: the count and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the points on the outer edge of the lattice disc, counted column by column in one octant
// and replicated by symmetry.
// Cost: constant.
#include <cmath>
#include <cstdio>

int n;

// 1 when (a, b) lies within distance n of the origin.
int special(long long a, long long b) {
    return a * a + b * b <= (long long)n * n ? 1 : 0;
}

int main() {
    long long N;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &N) != 1) {
        fprintf(stderr, "circle_boundary_block: expected one integer n\n");
        return 2;
    }
    if (N < 0 || N > 2147483647LL) {
        fprintf(stderr, "circle_boundary_block: n = %lld is outside 0..2147483647\n", N);
        return 2;
    }
    n = (int)N;
    if (n == 0) {
        printf("%d\n", 1);
        return 0;
    }
    if (n == 1) {
        printf("%d\n", 4);
        return 0;
    }
    // The walk lowers the height to isqrt(n^2 - j^2) in column j. That point lies strictly above
    // the diagonal exactly when (j, j + 1) is special, which holds for the columns j = 0 .. J and
    // no later one; column J + 1 then holds a diagonal point exactly when (J + 1, J + 1) is
    // special, and the walk stops after it. So the counts follow from J, found from
    // 2J^2 + 2J + 1 <= n^2 by a square root, instead of walking up to n heights (n < 2^31).
    long long J = ((long long)sqrtl(2.0L * n * n - 1) - 1) / 2;
    while (special(J + 1, J + 2)) J++;
    while (J > 0 && !special(J, J + 1)) J--;
    long long straight = J + 1;  // j = 0 .. J; (0, 1) is special for n >= 1
    long long diagonal = special(J + 1, J + 1);
    // 64-bit: for n above about 3.8 * 10^8 the answer passes 2^31.
    printf("%lld\n", 4 * diagonal + 8 * straight - 4);
    return 0;
}
