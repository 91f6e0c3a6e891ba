// Arrow outline: reads px py vx vy a b c d ("%d" each; a > c > 0, b > 0, d > 0). The arrow is
// an isosceles triangle (base a, height b) pointing along (vx, vy) from the base middle (px, py),
// with a c-by-d rectangle attached to the base middle on the other side. Prints the seven
// corners counter-clockwise from the tip, one "%.9f %.9f\n" line each. A zero vector points
// along the positive x axis.
// Cost: constant.
#include <cmath>
#include <cstdio>

int px, py, vx, vy, a, b, c, d;
double G, K_cos, K_sin;
double p1x, p1y, p2x, p2y, p3x, p3y, p4x, p4y, p5x, p5y, p6x, p6y, p7x, p7y;  // arrow's own frame
double P1x, P1y, P2x, P2y, P3x, P3y, P4x, P4y, P5x, P5y, P6x, P6y, P7x, P7y;  // the plane

double square(double v) { return v * v; }

// Rotation by the arrow's direction, then a shift to (px, py).
double PX(double x, double y) { return K_cos * x - K_sin * y + px; }
double PY(double x, double y) { return K_sin * x + K_cos * y + py; }

int main() {
    if (scanf("%d %d %d %d %d %d %d %d", &px, &py, &vx, &vy, &a, &b, &c, &d) != 8) return 0;
    if (vx != 0 || vy != 0) {
        G = sqrt(square(vx) + square(vy));
        K_sin = vy / G;
        K_cos = vx / G;
    } else {
        K_sin = 0;
        K_cos = 1;
    }

    p1x = b;   p1y = 0;
    p2x = 0;   p2y = a / 2.0;
    p3x = 0;   p3y = c / 2.0;
    p4x = -d;  p4y = c / 2.0;
    p5x = -d;  p5y = -c / 2.0;
    p6x = 0;   p6y = -c / 2.0;
    p7x = 0;   p7y = -a / 2.0;

    P1x = PX(p1x, p1y); P1y = PY(p1x, p1y);
    P2x = PX(p2x, p2y); P2y = PY(p2x, p2y);
    P3x = PX(p3x, p3y); P3y = PY(p3x, p3y);
    P4x = PX(p4x, p4y); P4y = PY(p4x, p4y);
    P5x = PX(p5x, p5y); P5y = PY(p5x, p5y);
    P6x = PX(p6x, p6y); P6y = PY(p6x, p6y);
    P7x = PX(p7x, p7y); P7y = PY(p7x, p7y);

    printf("%.9f %.9f\n", P1x, P1y);
    printf("%.9f %.9f\n", P2x, P2y);
    printf("%.9f %.9f\n", P3x, P3y);
    printf("%.9f %.9f\n", P4x, P4y);
    printf("%.9f %.9f\n", P5x, P5y);
    printf("%.9f %.9f\n", P6x, P6y);
    printf("%.9f %.9f\n", P7x, P7y);
    return 0;
}
