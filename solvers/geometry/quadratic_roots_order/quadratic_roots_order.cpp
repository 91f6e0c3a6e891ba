// Quadratic roots in order: solves a*x^2 + b*x + c = 0 with two distinct real roots and prints
// the larger root, then the smaller.
// Keywords: quadratic equation, roots, discriminant, solve equation, parabola.
// Input: three real numbers a, b, c, each a token of at most ten characters, with a != 0, the
// discriminant b^2 - 4ac finite and positive, and both roots finite.
// Output: two lines, each root right-aligned in ten characters with six decimals and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Cost: constant.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

double a, b, c;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "quadratic_roots_order: %s\n", what);
    exit(2);
}

// Reads one coefficient of at most ten characters, then skips the white space after it.
static double readCoefficient(const char *name) {
    double v;
    if (scanf("%10lf", &v) != 1) {
        fprintf(stderr, "quadratic_roots_order: expected three numbers a b c, %s missing\n", name);
        exit(2);
    }
    int next = getchar();  // a longer token would leave its tail here
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "quadratic_roots_order: %s is not a number of at most ten characters\n", name);
        exit(2);
    }
    if (next != EOF) ungetc(next, stdin);
    if (scanf("\t") < 0) {}  // white space after the number, as a "\t" directive skips it
    return v;
}

int main() {
    a = readCoefficient("a");
    b = readCoefficient("b");
    c = readCoefficient("c");
    if (!(std::isfinite(a) && std::isfinite(b) && std::isfinite(c))) refuse("a coefficient is not a finite number");
    if (a == 0) refuse("a = 0: the equation is not quadratic");
    double D = b * b - 4 * a * c;
    if (!(D > 0 && std::isfinite(D))) refuse("the discriminant b^2 - 4ac is not finite and positive: no two distinct real roots");
    double s = sqrt(D);
    double r1 = (s - b) / (2 * a);
    double r2 = -(b + s) / (2 * a);
    if (!(std::isfinite(r1) && std::isfinite(r2))) refuse("a root is beyond the range of doubles");
    // A root of 0 (c = 0) comes out of the formulas as -0 for some signs of a and b, which would
    // print as "-0.000000"; adding +0 turns -0 into 0 and leaves every other value as it is.
    r1 += 0.0;
    r2 += 0.0;
    if (r1 > r2)  // for a < 0 the first formula gives the smaller root
        printf("%10lf\n%10lf\n", r1, r2);
    else
        printf("%10lf\n%10lf\n", r2, r1);
    return 0;
}
