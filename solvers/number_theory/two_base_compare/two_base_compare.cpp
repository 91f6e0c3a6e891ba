// Compare numbers in two bases: X is given by its n digits in base bx, Y by its m digits in
// base by, most significant first; which of the two is larger.
// Keywords: number bases, radix, compare numbers, digits, base conversion, compare numbers in
// different bases, larger number.
// Input: "n bx", the n digits of X, "m by", the m digits of Y, all signed 64-bit: n, m >= 0
// (no digits stand for 0), bases >= 2, each digit in 0..base-1 (leading zeros allowed), and X, Y
// below 2^63.
// Output: '<', '>' or '=', no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each digit added times its place value, which starts at the top power of the base.
// Cost: one multiplication and one division per digit, plus at most 63 for each top place value.
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "two_base_compare: %s\n", what);
    exit(2);
}

// a^c by c multiplications.
long long pawah(long long a, long long c) {
    long long r = 1;
    for (long long i = 0; i < c; i++) r *= a;
    return r;
}

// Reads count digits in base b, most significant first, and returns their value: each digit is
// added times its place value, which then drops by a factor b.
long long readNumber(long long count, long long b) {
    long long top = count - 1;
    // Leading zeros can put the top place values beyond 64 bits; the value is below 2^63, so
    // those places hold zeros and are passed over, and the place value starts at the highest
    // power of b that fits.
    long long fits = 0;  // the largest e with b^e <= 2^63-1
    for (long long v = 1; v <= LLONG_MAX / b; v *= b) fits++;
    long long skip = 0;
    if (top > fits) {
        skip = top - fits;
        top = fits;
    }
    long long place = pawah(b, top), value = 0;
    for (long long i = 0; i < count; i++) {
        long long digit;
        if (scanf("%lld", &digit) != 1) refuse("expected as many digits as the count says");
        if (digit < 0 || digit >= b) refuse("a digit is outside 0..base-1");
        if (skip > 0) {
            if (digit != 0) refuse("a number is not below 2^63");  // b^(fits+1) is past 2^63
            skip--;
            continue;
        }
        long long term;
        if (__builtin_mul_overflow(digit, place, &term) ||
            __builtin_add_overflow(value, term, &value))
            refuse("a number is not below 2^63");
        place /= b;
    }
    return value;
}

int main() {
    long long n, bx, m, by;
    errno = 0;
    if (scanf("%lld %lld", &n, &bx) != 2) refuse("expected the count n and the base bx");
    if (errno == ERANGE || n < 0 || bx < 2) refuse("n must be at least 0 and bx at least 2");
    long long X = readNumber(n, bx);
    errno = 0;
    if (scanf("%lld %lld", &m, &by) != 2) refuse("expected the count m and the base by");
    if (errno == ERANGE || m < 0 || by < 2) refuse("m must be at least 0 and by at least 2");
    long long Y = readNumber(m, by);
    putchar(X < Y ? '<' : X > Y ? '>' : '=');
    return 0;
}
