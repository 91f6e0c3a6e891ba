// Hexagon triangle count: counts the unit equilateral triangles in a hexagon with all angles 120
// degrees and whole sides a1..a6 (clockwise, a1 on top).
// Keywords: hexagon, equilateral triangles, triangular grid, 120-degree angles, counting,
// triangles, equiangular hexagon, unit triangles, 120 degrees, triangular lattice.
// Input: six integers a1 .. a6, each in 0..2^31-1, forming a hexagon: a1 + a2 = a4 + a5 and
// a2 + a3 = a5 + a6.
// Output: the count and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the strips, one unit high from the top side down, add up to
// (a1 + a2 + a3)^2 - a1^2 - a3^2 - a5^2, computed in 128 bits, since at the limits it passes 2^63.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int a1, a2, a3, a4, a5, a6;

// Reads one side into a 64-bit value and refuses it outside 0..2^31-1 (a side of 0 leaves a
// triangle or a degenerate hexagon, which the strips count as well).
static int readSide(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "hexagon_triangle_count: expected six sides a1 .. a6, %s missing\n", name);
        exit(2);
    }
    if (v < 0 || v > 2147483647LL) {
        fprintf(stderr, "hexagon_triangle_count: %s = %lld is outside 0..2147483647\n", name, v);
        exit(2);
    }
    return (int)v;
}

// Prints a non-negative 128-bit value in decimal, as "%lld" would within 64 bits.
static void printWide(__int128 v) {
    char digits[48];
    int len = 0;
    do {
        digits[len++] = (char)('0' + (int)(v % 10));
        v /= 10;
    } while (v > 0);
    while (len > 0) putchar(digits[--len]);
}

int main() {
    a1 = readSide("a1");
    a2 = readSide("a2");
    a3 = readSide("a3");
    a4 = readSide("a4");
    a5 = readSide("a5");
    a6 = readSide("a6");
    if ((long long)a1 + a2 != (long long)a4 + a5 || (long long)a2 + a3 != (long long)a5 + a6) {
        fprintf(stderr,
                "hexagon_triangle_count: the sides do not close a hexagon: a1 + a2 = a4 + a5 and "
                "a2 + a3 = a5 + a6 must hold\n");
        return 2;
    }
    // Summed strip by strip from the top side down, the triangles come to this closed form; it is
    // exact in 128 bits (at the limits it passes 2^63).
    __int128 s1 = (__int128)a1 + a2 + a3;
    __int128 total = s1 * s1 - (__int128)a1 * a1 - (__int128)a3 * a3 - (__int128)a5 * a5;
    printWide(total);
    putchar('\n');
    return 0;
}
