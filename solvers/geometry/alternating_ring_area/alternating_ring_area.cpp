// Alternating ring area: n concentric circles with distinct radii colour the plane in rings, blue
// outside the largest circle, then red, blue, ... inwards; prints the total red area.
// Keywords: concentric circles, rings, alternating colours, area, annulus, target, red and blue
// rings, area of red, target board, annuli.
// Input: n, 0 <= n <= 2000, then n radii, finite positive reals, all distinct.
// Output: the area with fifteen decimals and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the radii sorted into decreasing order, then pi * (r_1^2 - r_2^2 + r_3^2 - ...).
// Cost: O(n^2) bubble sort.
#include <cmath>
#include <cstdio>

int n;
double radius[2000];

int main() {
    long long N;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &N) != 1) {
        fprintf(stderr, "alternating_ring_area: expected the number of circles n\n");
        return 2;
    }
    if (N < 0 || N > 2000) {
        fprintf(stderr, "alternating_ring_area: n = %lld is outside 0..2000\n", N);
        return 2;
    }
    n = (int)N;
    for (int i = 0; i < n; i++) {
        if (scanf("%lf", &radius[i]) != 1) {
            fprintf(stderr, "alternating_ring_area: expected %d radii\n", n);
            return 2;
        }
        if (!(radius[i] > 0 && std::isfinite(radius[i]))) {  // NaN fails the test
            fprintf(stderr, "alternating_ring_area: radius %g is not a finite positive number\n",
                    radius[i]);
            return 2;
        }
    }
    // Bubble sort into decreasing order.
    for (int p = 0; p < n - 1; p++)
        for (int i = 0; i <= n - p - 2; i++)
            if (radius[i] < radius[i + 1]) {
                double t = radius[i];
                radius[i] = radius[i + 1];
                radius[i + 1] = t;
            }
    for (int i = 0; i + 1 < n; i++)
        if (radius[i] == radius[i + 1]) {
            fprintf(stderr, "alternating_ring_area: radius %g is given twice\n", radius[i]);
            return 2;
        }
    double red = 0, blue = 0;
    for (int i = 0; i < n; i++) {
        double area = 3.141592653589793 * radius[i] * radius[i];
        if (i % 2 == 0)
            red += area;
        else
            blue += area;
    }
    printf("%.15lf\n", red - blue);
    return 0;
}
