// Alternating ring area: n concentric circles with distinct radii colour the plane in rings, blue
// outside the largest circle, then red, blue, ... inwards; prints the total red area.
// Input: n (n <= 2000), then n radii. Output: the area with fifteen decimals and a newline.
// Cost: O(n^2) bubble sort.
#include <cstdio>

int n;
double radius[2000];

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 2000) {
        fprintf(stderr, "n = %d is outside 0..2000\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++)
        if (scanf("%lf", &radius[i]) != 1) return 0;
    // Bubble sort into decreasing order.
    for (int p = 0; p < n - 1; p++)
        for (int i = 0; i <= n - p - 2; i++)
            if (radius[i] < radius[i + 1]) {
                double t = radius[i];
                radius[i] = radius[i + 1];
                radius[i + 1] = t;
            }
    double red = 0, blue = 0;
    for (int i = 0; i < n; i++) {
        double area = 3.141592653589793 * radius[i] * radius[i];
        if (i % 2 == 0) red += area; else blue += area;
    }
    printf("%.15lf\n", red - blue);
    return 0;
}
