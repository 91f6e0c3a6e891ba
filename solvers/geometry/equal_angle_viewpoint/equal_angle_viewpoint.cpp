// Equal angle viewpoint: finds a point from which three circles are seen under the same angle,
// where the three ratios distance/radius are equal.
// Keywords: observation point, three circles, equal viewing angle, compass search, stadiums, equal
// angles, viewing point, Apollonius circles.
// Input: three lines "x y r", an integer centre and radius, circle 0 first; -2^31 <= x, y <= 2^31-1
// and 1 <= r <= 2^31-1.
// Output: the point as "%.5lf %.5lf" with no newline, or nothing when the final variance is not
// below 1e-6.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a compass search that minimises the variance of the ratios from the centroid of the
// centres (step 1.0, halved down to 1e-6).
// Cost: 20 step halvings; each pass costs at most five evaluations of three square roots, and
// the number of passes grows with the distance walked divided by the step (centres 2^31 apart
// may walk for minutes).
#include <cmath>
#include <cstdio>
#include <cstdlib>

const double eps = 1e-6;  // smallest step, and the acceptance threshold of the variance
int x[3], y[3], r[3];

double sqr(double v) {
    return v * v;
}

// Population variance of the three ratios distance/radius seen from (a, b); 0 where they agree.
double fval(double a, double b) {
    double t[3];
    for (int i = 0; i < 3; i++)
        t[i] = sqrt(sqr((double)x[i] - a) + sqr((double)y[i] - b)) / (double)r[i];
    double m = (t[0] + t[1] + t[2]) / 3;
    return (sqr(t[0] - m) + sqr(t[1] - m) + sqr(t[2] - m)) / 3;
}

// Reads one integer into a 64-bit value and refuses it outside lo..hi.
static int readInt(const char *name, int i, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "equal_angle_viewpoint: expected three integers x y r for circle %d\n", i);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "equal_angle_viewpoint: %s = %lld of circle %d is outside %lld..%lld\n",
                name, v, i, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    double sx = 0, sy = 0;
    for (int i = 0; i < 3; i++) {
        x[i] = readInt("x", i, -2147483648LL, 2147483647LL);
        y[i] = readInt("y", i, -2147483648LL, 2147483647LL);
        r[i] = readInt("r", i, 1, 2147483647LL);
        sx += x[i];
        sy += y[i];
    }
    double a = sx / 3.0, b = sy / 3.0;
    double c = 1.0;
    while (c > eps) {
        double e = fval(a, b);
        // The first of +x, -x, +y, -y that strictly lowers the variance is taken at once.
        if (fval(a + c, b) < e)
            a = a + c;
        else if (fval(a - c, b) < e)
            a = a - c;
        else if (fval(a, b + c) < e)
            b = b + c;
        else if (fval(a, b - c) < e)
            b = b - c;
        else
            c = 0.5 * c;
    }
    if (fval(a, b) < eps) printf("%.5lf %.5lf", a, b);
    return 0;
}
