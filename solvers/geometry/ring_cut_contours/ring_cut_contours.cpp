// Ring cut contours: two black rings on a white plane; counts the boundary circles along which the
// colour changes over their whole length, the contours of the union, where the picture can be cut.
// Keywords: rings, annulus, circles, contours, cutting out, union of rings, two rings, cutting out
// rings, where to cut.
// Input: "x1 y1 r1 R1", then "x2 y2 r2 R2": each ring's centre and inner and outer radius, finite
// reals with 0 < r < R.
// Output: the count (0..4) and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each of the four circles counts when it stays clear of the other ring's interior (outside
// its outer circle, inside its hole, or around it whole); for concentric rings, each distinct
// radius counts when the colour just inside it differs from the colour just outside.
// Cost: constant.
#include <cmath>
#include <cstdio>
#include <cstdlib>

double x1, y1_, r1, R1, x2, y2, r2, R2;  // y1_ : the plain name clashes with libm's Bessel y1

// A circle of radius rho at distance d from the other ring's centre stays off that ring's
// interior: outside its outer circle, inside its hole, or around the whole ring.
bool clear(double d, double rho, double r, double R) {
    return d >= rho + R || d + rho <= r || rho >= d + R;
}

// Black just inside (side < 0) or just outside (side > 0) radius rho of concentric rings.
bool black(double rho, int side) {
    if (side < 0) return (r1 < rho && rho <= R1) || (r2 < rho && rho <= R2);
    return (r1 <= rho && rho < R1) || (r2 <= rho && rho < R2);
}

// Refuses a ring unless its values are finite and 0 < r < R (NaN fails the test).
static void checkRing(int k, double x, double y, double r, double R) {
    if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(R) && 0 < r && r < R)) {
        fprintf(stderr, "ring_cut_contours: ring %d needs finite values with 0 < r < R\n", k);
        exit(2);
    }
}

int main() {
    if (scanf("%lf%lf%lf%lf", &x1, &y1_, &r1, &R1) != 4 ||
        scanf("%lf%lf%lf%lf", &x2, &y2, &r2, &R2) != 4) {
        fprintf(stderr, "ring_cut_contours: expected two rings x y r R\n");
        return 2;
    }
    checkRing(1, x1, y1_, r1, R1);
    checkRing(2, x2, y2, r2, R2);
    double d = sqrt((y2 - y1_) * (y2 - y1_) + (x2 - x1) * (x2 - x1));
    int count = 0;
    if (d > 0) {
        count = clear(d, r1, r2, R2) + clear(d, R1, r2, R2) + clear(d, r2, r1, R1) +
                clear(d, R2, r1, R1);
    } else {
        // Concentric: each distinct radius counts where the colour changes across it.
        double radii[4] = {r1, R1, r2, R2};
        for (int i = 0; i < 4; i++) {
            bool seen = false;
            for (int j = 0; j < i; j++)
                if (radii[j] == radii[i]) seen = true;
            if (!seen && black(radii[i], -1) != black(radii[i], 1)) count++;
        }
    }
    printf("%d\n", count);
    return 0;
}
