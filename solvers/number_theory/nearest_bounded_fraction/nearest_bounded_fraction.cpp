// Nearest bounded fraction: the fraction a/b with 1 <= b <= n and a >= 0 closest to x/y; ties
// go to the smallest denominator, then the smallest numerator.
// Keywords: nearest fraction, rational approximation, bounded denominator, closest fraction, best
// rational approximation, limited denominator, x/y approximation, Farey sequence, Stern-Brocot
// tree, mediant.
// Input: three integers x y n, each 1 .. 100000.
// Output: "a/b" with "%d/%d" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: for each denominator i the two fractions around x/y, compared exactly by
// cross-multiplication in 64 bits.
// Cost: n steps of constant work (10^5 at the limits).
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int X, Y, N;  // the instance, as read

// Reads one value of the instance; refuses it when missing, unreadable or outside 1..10^5. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readValue(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "nearest_bounded_fraction: expected three integers x y n\n");
        exit(2);
    }
    if (v < 1 || v > 100000) {  // above 10^5 the starting fraction 100000/1 could win wrongly
        fprintf(stderr, "nearest_bounded_fraction: %s = %lld is outside 1..100000\n", name, v);
        exit(2);
    }
    return (int)v;
}

void init() {
    X = readValue("x");
    Y = readValue("y");
    N = readValue("n");
}

void doit() {
    long long a = 100000,
              b = 1;  // best so far; no farther from x/y than the denominator-1 fractions
    long long x = X, y = Y;
    for (long long i = 1; i <= N; i++) {
        long long c = i * x / y;  // c/i and (c + 1)/i enclose x/y
        for (long long cand = c; cand <= c + 1; cand++) {
            long long bestGap = x * b - a * y, candGap = i * x - cand * y;
            if (bestGap < 0) bestGap = -bestGap;
            if (candGap < 0) candGap = -candGap;
            // |x/y - a/b| > |x/y - cand/i|, both sides scaled by b*i*y
            if (i * bestGap > b * candGap) {
                a = cand;
                b = i;
            }
        }
    }
    printf("%d/%d\n", (int)a, (int)b);
}

int main() {
    init();
    doit();
    return 0;
}
