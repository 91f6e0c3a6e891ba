// Quadratic roots in order: solves a*x^2 + b*x + c = 0 with two distinct real roots and prints
// the larger root, then the smaller.
// Keywords: quadratic equation, roots, discriminant, solve equation, parabola, ax^2 + bx + c,
// larger root first, quadratic formula.
// Input: three real numbers a, b, c, each a token of at most ten characters, with a != 0, the
// discriminant b^2 - 4ac finite and positive, and both roots finite.
// Output: two lines, each root right-aligned in ten characters with six decimals and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the quadratic formula with the square root of the discriminant; the root whose formula
// subtracts nearly equal values is taken as c / q, q = -(b + sign(b) sqrt(D)) / 2, where the two
// differ beyond rounding. The larger root is printed first.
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
        fprintf(stderr, "quadratic_roots_order: %s is not a number of at most ten characters\n",
                name);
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
    if (!(std::isfinite(a) && std::isfinite(b) && std::isfinite(c)))
        refuse("a coefficient is not a finite number");
    if (a == 0) refuse("a = 0: the equation is not quadratic");
    double D = b * b - 4 * a * c;
    if (!(D > 0 && std::isfinite(D)))
        refuse("the discriminant b^2 - 4ac is not finite and positive: no two distinct real roots");
    double s = sqrt(D);
    double r1 = (s - b) / (2 * a);
    double r2 = -(b + s) / (2 * a);
    if (!(std::isfinite(r1) && std::isfinite(r2))) refuse("a root is beyond the range of doubles");
    // The formula that subtracts s from |b| (r1 for b > 0, r2 for b < 0) cancels when 4ac is small
    // beside b^2, and its root can lose every printed digit: x^2 + 1e12 x + 1e7 would give 0
    // instead of -0.00001, and where b*b underflows the root is garbage. The same root is c / q
    // with q = -(b + sign(b) s) / 2, which does not cancel; it replaces the formula's value only
    // where the two differ by more than the sixth decimal shows and by more than rounding
    // explains, so every root the formula already gets right keeps its digits.
    if (b != 0) {
        double stable = c / (-(b + copysign(s, b)) / 2);
        double &cancelling = b > 0 ? r1 : r2;
        double gap = fabs(cancelling - stable);
        if (gap > 1e-6 && gap > 1e-9 * fabs(stable)) cancelling = stable;
    }
    if (r1 > r2)  // for a < 0 the first formula gives the smaller root
        printf("%10lf\n%10lf\n", r1, r2);
    else
        printf("%10lf\n%10lf\n", r2, r1);
    return 0;
}
