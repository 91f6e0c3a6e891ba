// Hexagon triangle count: counts the unit equilateral triangles in a hexagon with all angles 120
// degrees and whole sides a1..a6 (clockwise, a1 on top).
// Keywords: hexagon, equilateral triangles, triangular grid, 120-degree angles, counting.
// Input: six integers a1 .. a6, each in 0..2^31-1, forming a hexagon: a1 + a2 = a4 + a5 and
// a2 + a3 = a5 + a6.
// Output: the count and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: strip by strip from the top side down; the total is kept in 128 bits, since at the
// limits it passes 2^63.
// Cost: O(a2 + a3 + a5 + a6).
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
        fprintf(stderr, "hexagon_triangle_count: the sides do not close a hexagon: a1 + a2 = a4 + a5 and a2 + a3 = a5 + a6 must hold\n");
        return 2;
    }
    // A strip with top edge W holds 2W + 1 triangles when it widens, 2W when it keeps its width.
    __int128 total = 0;
    long long t = 2LL * a1 + 1;
    int j = 0, k = 0;  // strips counted along a6 and along a2
    while (j < a6 && k < a2) {
        total += t;
        t += 2;
        j++;
        k++;
    }
    long long c = t;
    if (j < a6) {
        for (; j < a6; j++) total += c - 1;
        t = 2LL * a4 + 1;
        for (int s = 0; s < a5; s++, t += 2) total += t;
    } else if (k < a2) {
        for (; k < a2; k++) total += c - 1;
        t = 2LL * a4 + 1;
        for (int s = 0; s < a3; s++, t += 2) total += t;
    } else {
        t = c - 2;
        for (int s = 0; s < a3; s++, t -= 2) total += t;
    }
    printWide(total);
    putchar('\n');
    return 0;
}
