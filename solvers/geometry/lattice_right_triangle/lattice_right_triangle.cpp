// Lattice right triangle: places a right triangle with legs a and b on integer points so that no
// side is parallel to an axis, or says "NO".
// Keywords: right triangle, lattice points, integer coordinates, Pythagorean triple, legs.
// Input: two whole numbers "a b" (read as reals), 1 <= a, b < 2^63.
// Output: "NO" and a newline, or "YES" and the vertices (x, 0), (0, y), (h, g), one per line,
// each line ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the first leg is an integer vector (x, y) of length a, x, y > 0; the second is that
// vector turned a right angle and scaled by b/a. Squares and products are exact in 128 bits.
// Cost: O(a) exact integer tests, a the shorter leg.
#include <cstdio>
#include <cstdlib>

double a, b;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "lattice_right_triangle: %s\n", what);
    exit(2);
}

// Refuses x unless it is a whole number in 1..2^63-1, so that it converts exactly to the 64-bit
// integer the divisibility tests work on (NaN fails the test).
static void checkLeg(const char *name, double x) {
    if (!(1 <= x && x < 9223372036854775808.0) || x != (double)(long long)x) {
        fprintf(stderr, "lattice_right_triangle: %s = %g is not a whole number in 1..2^63-1\n", name, x);
        exit(2);
    }
}

// Integer square root of v (0 <= v < 2^126) when v is a perfect square, else -1.
static long long exactRoot(__int128 v) {
    long long s = 0;
    for (long long step = 1LL << 62; step > 0; step >>= 1)
        if ((__int128)(s + step) * (s + step) <= v) s += step;
    return (__int128)s * s == v ? s : -1;
}

int main() {
    if (scanf("%lf%lf", &a, &b) != 2) refuse("expected two leg lengths a b");
    checkLeg("a", a);
    checkLeg("b", b);
    if (a > b) { double t = a; a = b; b = t; }
    long long A = (long long)a, B = (long long)b;  // the lengths are whole numbers
    for (long long x = 1; x < A; x++) {
        long long y = exactRoot((__int128)A * A - (__int128)x * x);
        if (y < 0) continue;
        if ((__int128)B * x % A != 0) continue;
        __int128 g = (__int128)B * x / A;
        if ((__int128)B * y % A != 0) continue;
        __int128 h = (__int128)B * y / A + x;  // up to 2^64, past 64 bits
        if (g == y) continue;  // the hypotenuse from (0, y) to (h, g) would be horizontal
        printf("YES\n%.f 0\n0 %.f\n%.f %.f\n", (double)x, (double)y, (double)h, (double)g);
        return 0;
    }
    printf("NO\n");
    return 0;
}
