// Shortest path on a cone's surface: the length of the shortest path between two points of a
// closed right circular cone, base disc of radius r in the plane z = 0 centred on the origin, apex
// at (0, 0, h).
// Keywords: cone, geodesic, shortest path on a surface, unrolled sector, ant on a cone, shortest
// distance on a surface, surface path.
// Input: "r h" (integers, 1 <= r, h <= 2^31-1), then the points A and B as "x y z" each (finite
// reals), each on the cone's surface: within tol = 0.1 + 10^-3 max(r, h) of the base disc or of
// the lateral surface (so that points given to one decimal always pass).
// Output: the length with "%.14f" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: lateral distances are measured on the unrolled sector; paths that cross the rim are found
// by searches over the rim angle.
// Cost: two lateral points take about 1230 outer x 2 x 485 inner x 2 = 2.4 million path
// evaluations of plain double arithmetic; every other case is far cheaper.
#include <cmath>
#include <cstdio>
#include <cstdlib>

int r, h;
double ax, ay, az, bx, by, bz;
double ad, bd;  // distances of A and B from the apex
double d;       // slant height
double ha, hb;  // distances of A and B from the axis
double th;      // unsigned angle between A and B around the axis
double temp1, temp2;

const double eps = 1e-10;
const double twoPi = 6.283185307179586;

// Prints the length and ends the program: status 0 once the line is out, 1 if printing failed.
[[noreturn]] void print(double v) {
    int ok = printf("%.14f\n", v) >= 0 && fflush(stdout) == 0;
    exit(ok ? 0 : 1);
}

double hypot3(double a, double b, double c) {
    return sqrt(c * c + (a * a + b * b));
}

// Signed angle in (-pi, pi] from the plane vector (a, b) to the plane vector (c, e).
double angle(double a, double b, double c, double e) {
    return atan2(a * e - b * c, a * c + b * e);
}

void swap(double *p, double *q) {
    double t = *p;
    *p = *q;
    *q = t;
}

// The distance on the unrolled sector between two lateral points at distances p and q from the
// apex, t apart in unrolled angle: the law of cosines, sqrt(p^2 + q^2 - 2 p q cos t). Where the
// two points are so close beside their distance from the apex that the law of cosines cancels
// away nearly every digit (the squared distance under 10^-12 of p^2 + q^2: on a cone of height
// 2^31 - 1 a point 1 from the rim would be put 0 from it), the same distance is taken in the
// form that does not cancel, (p - q)^2 + 4 p q sin^2(t / 2); elsewhere the law of cosines
// stands as it is, so every distance it gets right keeps its digits.
double lateral(double p, double q, double t) {
    double s = p * p + q * q - 2 * p * q * cos(t);
    if (!(s >= 1e-12 * (p * p + q * q))) {
        double w = sin(t / 2);
        s = (p - q) * (p - q) + 4 * p * q * w * w;
    }
    return sqrt(s);
}

// Base point A to lateral point B through the rim point at angle phi.
double f(double phi) {
    return hypot(ax - r * cos(phi), ay - r * sin(phi)) +
           lateral(d, bd, r * angle(r * cos(phi), r * sin(phi), bx, by) / d);
}

// From the rim point at phi along the chord to the rim point at psi, then up to lateral B.
double hh(double phi, double psi) {
    return r * sqrt((1 - cos(phi - psi)) * 2) +
           lateral(d, bd, r * angle(r * cos(psi), r * sin(psi), bx, by) / d);
}

// Search over the rim angle in [0, 2pi] with split factor k; the result is the value at the
// lower probe of the last pass.
template <class Fn>
double search(int k, Fn e) {
    double lo = 0, hi = twoPi, e1 = 0;
    while (hi - lo > eps) {
        double m1 = ((k - 1) * lo + hi) / k, m2 = ((k - 1) * hi + lo) / k;
        e1 = e(m1);
        double e2 = e(m2);
        if (e1 > e2)
            lo = m1;
        else
            hi = m2;
    }
    return e1;
}

// Lateral A down to the rim point at phi, across the base, and up to lateral B.
double g(double phi) {
    double o = lateral(d, ad, r * angle(r * cos(phi), r * sin(phi), ax, ay) / d);
    double v = search(20, [phi](double psi) { return hh(phi, psi); });
    return o + v;
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "cone_surface_path: %s\n", what);
    exit(2);
}

// Distance in the (rho, z) half-plane from the point (p, q) to the segment (p0, q0)-(p1, q1).
static double segmentDistance(double p, double q, double p0, double q0, double p1, double q1) {
    double dp = p1 - p0, dq = q1 - q0;
    double t = ((p - p0) * dp + (q - q0) * dq) / (dp * dp + dq * dq);
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    return hypot(p - (p0 + t * dp), q - (q0 + t * dq));
}

// True when (x, y, z) lies within tol of the base disc or the lateral surface (NaN never does).
// Distances are measured across the surface, so a rounded height on a flat cone still passes.
static bool onSurface(double x, double y, double z, double tol) {
    if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(z))) return false;
    double rho = hypot(x, y);
    double base = segmentDistance(rho, z, 0, 0, r, 0);
    double lateral = segmentDistance(rho, z, r, 0, 0, h);
    return base <= tol || lateral <= tol;
}

int main() {
    long long R, H;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &R, &H) != 2) refuse("expected two integers r h");
    if (R < 1 || R > 2147483647LL || H < 1 || H > 2147483647LL) {
        fprintf(stderr, "cone_surface_path: r = %lld and h = %lld must lie in 1..2^31-1\n", R, H);
        exit(2);
    }
    r = (int)R;
    h = (int)H;
    if (scanf("%lf%lf%lf%lf%lf%lf", &ax, &ay, &az, &bx, &by, &bz) != 6)
        refuse("expected two points x y z");
    double tol = 0.1 + 1e-3 * (r > h ? r : h);
    if (!onSurface(ax, ay, az, tol)) refuse("point A is not on the cone's surface");
    if (!onSurface(bx, by, bz, tol)) refuse("point B is not on the cone's surface");
    if (fabs(ax - bx) < eps && fabs(ay - by) < eps && fabs(az - bz) < eps) print(0);
    if (az < eps && bz < eps) print(hypot(ax - bx, ay - by));
    if (az > bz) {
        swap(&ax, &bx);
        swap(&ay, &by);
        swap(&az, &bz);
    }
    ad = hypot3(ax, ay, az - h);
    bd = hypot3(bx, by, bz - h);
    d = hypot(h, r);
    ha = hypot(ax, ay);
    hb = hypot(bx, by);
    // Points on one generatrix can round the cosine just past 1; acos would then give NaN.
    double q = (by * ay + ax * bx) / (hb * ha);
    if (q > 1) q = 1;
    if (q < -1) q = -1;
    th = acos(q);
    if (az < eps) {
        if (fabs(bz - h) < eps) print(r + d - ha);
        print(search(50, f));
    }
    if (fabs(bz - h) < eps) print(ad);
    temp1 = lateral(ad, bd, r * th / d);
    temp2 = search(50, g);
    print(temp2 > temp1 ? temp1 : temp2);
}
