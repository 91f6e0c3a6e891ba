// Quadratic roots in order: solves a*x^2 + b*x + c = 0 with two distinct real roots and prints
// the larger root, then the smaller. Input: a, b, c (each at most ten characters).
// Output: two lines, each root right-aligned in ten characters with six decimals. Cost: constant.
#include <cmath>
#include <cstdio>

double a, b, c;

int main() {
    if (scanf("%10lf\t", &a) != 1 || scanf("%10lf\t", &b) != 1 || scanf("%10lf\t", &c) != 1) return 0;
    double D = b * b - 4 * a * c;
    double s = sqrt(D);
    double r1 = (s - b) / (2 * a);
    double r2 = -(b + s) / (2 * a);
    if (r1 > r2)  // for a < 0 the first formula gives the smaller root
        printf("%10lf\n%10lf\n", r1, r2);
    else
        printf("%10lf\n%10lf\n", r2, r1);
    return 0;
}
