// Right triangle cover: for a point (x, y), the far corner of an axis-parallel rectangle at the
// origin, prints the other vertices A = (x1, y1) and C = (x2, y2), x1 < x2, of the smallest right
// isosceles triangle with the right angle at the origin that contains the rectangle.
// Keywords: right isosceles triangle, rectangle, bounding triangle, covering, coordinates,
// isosceles right triangle, contains a rectangle, smallest triangle, vertices.
// Input: two integers "x y", each within 64 bits (-2^63..2^63-1), x != 0 and y != 0.
// Output: "x1 y1 x2 y2" on one line, ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the legs lie on the axes, |x| + |y| from the origin on the rectangle's sides; sums are
// formed in 128 bits, so coordinates near the 64-bit extremes are printed exactly.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long x, y;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "right_triangle_cover: %s\n", what);
    exit(2);
}

// Prints v in decimal, as "%lld" would for a value within 64 bits.
static void put128(__int128 v) {
    char digits[48];
    int k = 0;
    unsigned __int128 u = v < 0 ? -(unsigned __int128)v : (unsigned __int128)v;
    do {
        digits[k++] = (char)('0' + (int)(u % 10));
        u /= 10;
    } while (u > 0);
    if (v < 0) putchar('-');
    while (k > 0) putchar(digits[--k]);
}

// Prints the line "x1 y1 x2 y2".
static void printLine(__int128 x1, __int128 y1, __int128 x2, __int128 y2) {
    put128(x1);
    putchar(' ');
    put128(y1);
    putchar(' ');
    put128(x2);
    putchar(' ');
    put128(y2);
    putchar('\n');
}

int main() {
    errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
    if (scanf("%lld%lld", &x, &y) != 2) refuse("expected two integers x y");
    if (errno == ERANGE) refuse("a coordinate is outside the 64-bit range");
    if (x == 0 || y == 0) refuse("the corner (x, y) must have x != 0 and y != 0");
    __int128 X = x, Y = y;
    if (x >= 0 && y >= 0)
        printLine(0, X + Y, X + Y, 0);
    else if (x < 0 && y >= 0)
        printLine(X - Y, 0, 0, Y - X);
    else if (x < 0 && y < 0)
        printLine(X + Y, 0, 0, X + Y);
    else
        printLine(0, Y - X, X - Y, 0);
    return 0;
}
