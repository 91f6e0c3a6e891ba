// Right-triangle triples up to n: how many triples 1 <= a <= b <= c <= n satisfy a^2 + b^2 = c^2.
// Keywords: Pythagorean triples, right triangles, integer sides, hypotenuse, a^2 + b^2 = c^2,
// pythagorean triplets, a2 + b2 = c2, Euclid's formula.
// Input: one integer n, 1 <= n <= 32767 (so that 2n^2 fits in 32 bits).
// Output: the count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: for each b only the a with (c - a)(c + a) = b^2 are tested, by a square root in double.
// Cost: for each b, trial division of b up to its square root and one square-root test per
// divisor of b^2 (at most 945 of them), about 10^7 steps at n = 32767.
#include <cerrno>
#include <cmath>
#include <cstdio>

int n;  // the instance, as read

int main() {
    long long v;  // read into 64 bits so that a number too long for 32 bits cannot wrap into range
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "right_triangle_triples: expected one integer n\n");
        return 2;
    }
    if (v < 1 || v > 32767) {  // a^2 + b^2 is formed in 32 bits
        fprintf(stderr, "right_triangle_triples: n = %lld is outside 1..32767\n", v);
        return 2;
    }
    n = (int)v;
    int count = 0;
    for (int b = 2; b <= n; b++) {
        // A counted a has (c - a)(c + a) = b^2 with c - a < b, so it is a = (b^2/d - d) / 2 for
        // a divisor d < b of b^2; only those a (each once, as a falls while d grows) are tested.
        int pr[12], ex[12], cur[12],
            np = 0;  // primes of b, their exponents in b^2, the current ones
        int m = b;
        for (int p = 2; p <= m / p; p++)
            if (m % p == 0) {
                int e = 0;
                while (m % p == 0) m /= p, e++;
                pr[np] = p, ex[np] = 2 * e, cur[np] = 0, np++;
            }
        if (m > 1) pr[np] = m, ex[np] = 2, cur[np] = 0, np++;
        long long bb = (long long)b * b, d = 1;
        for (;;) {
            long long q = bb / d;
            if (d < b && (q - d) % 2 == 0 && (q - d) / 2 <= b) {
                int a = (int)((q - d) / 2);
                int s = a * a + b * b;
                // a non-square s has its root far enough from every integer for double to tell
                double c = sqrt((double)s);
                if (c == (double)(long long)c && c <= n) count++;
            }
            int i = 0;  // next divisor of b^2: step the exponents like an odometer
            while (i < np && cur[i] == ex[i]) {
                for (; cur[i] > 0; cur[i]--) d /= pr[i];
                i++;
            }
            if (i == np) break;
            cur[i]++;
            d *= pr[i];
        }
    }
    printf("%d", count);
    return 0;
}
