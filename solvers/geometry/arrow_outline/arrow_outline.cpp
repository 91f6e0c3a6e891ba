// Arrow outline: the seven corners of an arrow, an isosceles triangle (base a, height b) pointing
// along (vx, vy) from its base middle (px, py), with a c-by-d rectangle attached to the base middle
// on the other side.
// Keywords: arrow, polygon corners, rotation, vector direction, drawing, outline, triangle and
// rectangle, arrow points, coordinates of an arrow.
// Input: eight integers "px py vx vy a b c d", each within 32 bits (-2^31..2^31-1), with
// a > c > 0, b > 0 and d > 0.
// Output: the seven corners counter-clockwise from the tip, one "%.9f %.9f" line each, every line
// ending with a newline. A zero vector points along the positive x axis.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the seven corners are placed in the arrow's own frame (tip on the positive x axis, base
// middle at the origin), rotated by the direction's cosine and sine (the vector divided by its
// length) and moved to (px, py).
// Cost: constant.
#include <cmath>
#include <cstdio>
#include <cstdlib>

int px, py, vx, vy, a, b, c, d;
double G, K_cos, K_sin;
double p1x, p1y, p2x, p2y, p3x, p3y, p4x, p4y, p5x, p5y, p6x, p6y, p7x, p7y;  // arrow's own frame
double P1x, P1y, P2x, P2y, P3x, P3y, P4x, P4y, P5x, P5y, P6x, P6y, P7x, P7y;  // the plane

double square(double v) {
    return v * v;
}

// Rotation by the arrow's direction, then a shift to (px, py).
double PX(double x, double y) {
    return K_cos * x - K_sin * y + px;
}
double PY(double x, double y) {
    return K_sin * x + K_cos * y + py;
}

// Reads one integer into a 64-bit value and refuses it outside lo..hi.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "arrow_outline: expected eight integers px py vx vy a b c d, %s missing\n",
                name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "arrow_outline: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    const long long lo = -2147483648LL, hi = 2147483647LL;
    px = readInt("px", lo, hi);
    py = readInt("py", lo, hi);
    vx = readInt("vx", lo, hi);
    vy = readInt("vy", lo, hi);
    a = readInt("a", 2, hi);
    b = readInt("b", 1, hi);
    c = readInt("c", 1, a - 1LL);  // the rectangle is narrower than the triangle's base
    d = readInt("d", 1, hi);
    if (vx != 0 || vy != 0) {
        G = sqrt(square(vx) + square(vy));
        K_sin = vy / G;
        K_cos = vx / G;
    } else {
        K_sin = 0;
        K_cos = 1;
    }

    p1x = b;
    p1y = 0;
    p2x = 0;
    p2y = a / 2.0;
    p3x = 0;
    p3y = c / 2.0;
    p4x = -d;
    p4y = c / 2.0;
    p5x = -d;
    p5y = -c / 2.0;
    p6x = 0;
    p6y = -c / 2.0;
    p7x = 0;
    p7y = -a / 2.0;

    P1x = PX(p1x, p1y);
    P1y = PY(p1x, p1y);
    P2x = PX(p2x, p2y);
    P2y = PY(p2x, p2y);
    P3x = PX(p3x, p3y);
    P3y = PY(p3x, p3y);
    P4x = PX(p4x, p4y);
    P4y = PY(p4x, p4y);
    P5x = PX(p5x, p5y);
    P5y = PY(p5x, p5y);
    P6x = PX(p6x, p6y);
    P6y = PY(p6x, p6y);
    P7x = PX(p7x, p7y);
    P7y = PY(p7x, p7y);

    printf("%.9f %.9f\n", P1x, P1y);
    printf("%.9f %.9f\n", P2x, P2y);
    printf("%.9f %.9f\n", P3x, P3y);
    printf("%.9f %.9f\n", P4x, P4y);
    printf("%.9f %.9f\n", P5x, P5y);
    printf("%.9f %.9f\n", P6x, P6y);
    printf("%.9f %.9f\n", P7x, P7y);
    return 0;
}
