// Lattice right triangle: places a right triangle with legs a and b on integer points so that no
// side is parallel to an axis, or says "NO". The first leg is an integer vector (x, y) of length a,
// x, y > 0; the second is that vector turned a right angle and scaled by b/a.
// Input: "a b" (whole numbers). Output: "NO", or "YES" and the vertices (x, 0), (0, y), (h, g)
// one per line. Cost: O(a) exact integer tests.
#include <cstdio>

double a, b;

// Integer square root of v when v is a perfect square, else -1.
static long long exactRoot(long long v) {
    long long s = 0;
    for (long long step = 1LL << 31; step > 0; step >>= 1)
        if ((s + step) * (s + step) <= v) s += step;
    return s * s == v ? s : -1;
}

int main() {
    if (scanf("%lf%lf", &a, &b) != 2) return 0;
    if (a > b) { double t = a; a = b; b = t; }
    long long A = (long long)a, B = (long long)b;  // the lengths are whole numbers
    for (long long x = 1; x < A; x++) {
        long long y = exactRoot(A * A - x * x);
        if (y < 0) continue;
        if (B * x % A != 0) continue;
        long long g = B * x / A;
        if (B * y % A != 0) continue;
        long long h = B * y / A + x;
        if (g == y) continue;  // the hypotenuse from (0, y) to (h, g) would be horizontal
        printf("YES\n%.f 0\n0 %.f\n%.f %.f\n", (double)x, (double)y, (double)h, (double)g);
        return 0;
    }
    printf("NO\n");
    return 0;
}
