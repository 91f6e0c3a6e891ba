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
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// Reads one integer into v as "%lld" reads it ("%lli" with base 0): blanks skipped, a sign, then
// every character that can continue the number, however many. Returns 1 when it is a whole number
// within 64 bits, 0 when it is missing or not a number, -1 when it is past the 64-bit range.
// strtoll reports that range on every C library, while "%lld" wraps some numbers past 2^63 on
// others (the WebAssembly build's). Characters come through getchar_unlocked, which is faster
// and safe here: only one thread reads standard input.
static int scanLL(long long *v, int base = 10) {
    std::string t;
    int c = getchar_unlocked();
    while (c != EOF && isspace(c)) c = getchar_unlocked();
    if (c == '+' || c == '-') {
        t += (char)c;
        c = getchar_unlocked();
    }
    while (c != EOF && (isdigit(c) || (base == 0 && (isxdigit(c) || c == 'x' || c == 'X')))) {
        t += (char)c;
        c = getchar_unlocked();
    }
    if (c != EOF) ungetc(c, stdin);
    char *end;
    errno = 0;
    *v = strtoll(t.c_str(), &end, base);
    if (end == t.c_str() || *end != '\0') return 0;
    return errno == ERANGE ? -1 : 1;
}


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
    int gx = scanLL(&x), gy = gx == 0 ? 0 : scanLL(&y);
    if (gx == 0 || gy == 0) refuse("expected two integers x y");
    if (gx < 0 || gy < 0) refuse("a coordinate is outside the 64-bit range");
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
