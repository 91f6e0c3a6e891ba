// Square track positions: where a runner going counter-clockwise round the square
// (0,0)-(a,0)-(a,a)-(0,a) from (0, 0) is at each of n hand-overs, one every d metres.
// Keywords: marathon, running track, square perimeter, lap position, drink stations, square track,
// position every d metres, runner, square course, refreshment points.
// Input: "a d n": reals a and d as "%lf" reads them, each a whole number of 1/10000 metre (at most
// four decimals; trailing zeros and an exponent are fine), 0.0001 <= a <= 100000 and
// 0 <= d <= 100000; an integer n, 1 <= n <= 10^5.
// Output: n lines "x y", each coordinate with six decimals as "%lf" prints it.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: distances are whole numbers of 1/10000 metre, so the lap position is an exact 64-bit
// remainder, and each coordinate, a whole number of 1/10000 metre, is written digit by digit.
// Cost: O(n); about 3 MB of output at the limits, written in blocks.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const double e = 1e-6;  // lifts values like 2.0000 stored just below their decimal value

double a, d;
long long n;  // read wide so that 4294967297 cannot wrap into range

char out[1 << 16];  // output waiting to be written
int used;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "square_track_positions: %s\n", what);
    exit(2);
}

// Reads a or d as "%lf" reads it (a whole token) and checks lo <= v <= hi and that the value is a
// whole number of 1/10000 metre ("2.5", "2.500000" and "1e2" are, "2.50001" is not).
static double readLength(const char *name, double lo, double hi) {
    char s[64];
    if (scanf("%63s", s) != 1) {
        fprintf(stderr, "square_track_positions: expected %s, got end of input\n", name);
        exit(2);
    }
    if (strlen(s) ==
        63) {  // a token that fills the buffer may go on: refuse it rather than split it
        int next = getchar();
        if (next != EOF && !isspace(next)) refuse("a number longer than 63 characters");
    }
    char *stop;
    double v = strtod(s, &stop);
    if (stop == s || *stop != 0) {
        fprintf(stderr, "square_track_positions: %s = %s is not a number\n", name, s);
        exit(2);
    }
    if (!(lo <= v && v <= hi)) {  // written so that NaN fails too
        fprintf(stderr, "square_track_positions: %s = %s is outside %g..%g\n", name, s, lo, hi);
        exit(2);
    }
    // With at most four decimals, 10000 v lies within rounding error (under 10^-6) of an integer.
    double units = 10000 * v;
    if (!(fabs(units - (double)llround(units)) < e)) {
        fprintf(stderr, "square_track_positions: %s = %s has more than four decimals\n", name, s);
        exit(2);
    }
    return v;
}

// Appends v / 10000 with six decimals, as "%lf" prints it for these exact decimals, and c.
static void put(long long v, char c) {
    char digits[24];
    int k = 0;
    for (long long w = v / 10000; k == 0 || w > 0; w /= 10) digits[k++] = (char)('0' + w % 10);
    while (k > 0) out[used++] = digits[--k];
    long long frac = v % 10000;
    out[used++] = '.';
    out[used++] = (char)('0' + frac / 1000);
    out[used++] = (char)('0' + frac / 100 % 10);
    out[used++] = (char)('0' + frac / 10 % 10);
    out[used++] = (char)('0' + frac % 10);
    out[used++] = '0';
    out[used++] = '0';
    out[used++] = c;
}

int main() {
    a = readLength("a", 0.0001, 100000);
    d = readLength("d", 0, 100000);
    if (scanf("%lld", &n) != 1) refuse("expected an integer n after a and d");
    if (n < 1 || n > 100000) {
        fprintf(stderr, "square_track_positions: n = %lld is outside 1..10^5\n", n);
        return 2;
    }
    long long A = (long long)(10000 * a + e);
    long long D = (long long)(10000 * d + e);
    for (long long i = 1; i <= n; i++) {
        long long p = (i * D) % (4 * A);  // position along the current lap
        if (p <= A)
            put(p, ' '), put(0, '\n');
        else if (p <= 2 * A)
            put(A, ' '), put(p - A, '\n');  // A / 10000 prints as a does
        else if (p <= 3 * A)
            put(3 * A - p, ' '), put(A, '\n');
        else
            put(0, ' '), put(4 * A - p, '\n');
        if (used > (int)sizeof out - 64) fwrite(out, 1, used, stdout), used = 0;
    }
    fwrite(out, 1, used, stdout);
    return 0;
}
