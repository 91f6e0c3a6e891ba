// Square track positions: a runner goes counter-clockwise round the square (0,0)-(a,0)-(a,a)-(0,a)
// from (0, 0); a drink is handed over every d metres, n times. Prints each hand-over position.
// Distances are whole numbers of 1/10000 metre so the lap position is an exact 64-bit remainder.
// Input: "a d n" (a, d with at most four decimals). Output: n lines "x y" with six decimals.
// Cost: O(n).
#include <cstdio>

const double e = 1e-6;  // lifts values like 2.0000 stored just below their decimal value

double a, d;
long long n;

int main() {
    if (scanf("%lf %lf %lld", &a, &d, &n) != 3) return 0;
    long long A = (long long)(10000 * a + e);
    long long D = (long long)(10000 * d + e);
    if (A <= 0) {
        fprintf(stderr, "the square's side must be at least 0.0001\n");
        return 2;
    }
    for (long long i = 1; i <= n; i++) {
        long long p = (i * D) % (4 * A);  // position along the current lap
        if (p <= A)
            printf("%lf %lf\n", p / 10000.0, 0.0);
        else if (p <= 2 * A)
            printf("%lf %lf\n", a, (p - A) / 10000.0);
        else if (p <= 3 * A)
            printf("%lf %lf\n", (3 * A - p) / 10000.0, a);
        else
            printf("%lf %lf\n", 0.0, (4 * A - p) / 10000.0);
    }
    return 0;
}
