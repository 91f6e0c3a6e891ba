// Ring cut contours: two black rings (centre, inner radius r, outer radius R) on a white plane;
// counts the boundary circles along which the colour changes over their whole length, i.e. the
// contours of the union. Input: "x1 y1 r1 R1", "x2 y2 r2 R2". Output: the count (0..4), newline.
// Cost: constant.
#include <cmath>
#include <cstdio>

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

int main() {
    if (scanf("%lf%lf%lf%lf", &x1, &y1_, &r1, &R1) != 4 || scanf("%lf%lf%lf%lf", &x2, &y2, &r2, &R2) != 4)
        return 0;
    double d = sqrt((y2 - y1_) * (y2 - y1_) + (x2 - x1) * (x2 - x1));
    int count = 0;
    if (d > 0) {
        count = clear(d, r1, r2, R2) + clear(d, R1, r2, R2) + clear(d, r2, r1, R1) + clear(d, R2, r1, R1);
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
