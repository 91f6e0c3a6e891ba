// Compare numbers in two bases: X is given by its n digits in base bx, Y by its m digits in
// base by, most significant first; prints which is larger. Input: "n bx", the n digits of X,
// "m by", the m digits of Y (bases >= 2, values below 2^63). Output: '<', '>' or '=', no newline.
// Cost: one multiplication and one division per digit, plus at most 63 for each top place value.
#include <climits>
#include <cstdio>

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
    long long fits = LLONG_MAX;
    if (b >= 2) {
        fits = 0;
        for (long long v = 1; v <= LLONG_MAX / b; v *= b) fits++;
    }
    long long skip = 0;
    if (top > fits) {
        skip = top - fits;
        top = fits;
    }
    long long place = pawah(b, top), value = 0;
    for (long long i = 0; i < count; i++) {
        long long digit;
        if (scanf("%lld", &digit) != 1) break;
        if (skip > 0) {
            skip--;
            continue;
        }
        value += digit * place;
        place /= b;
    }
    return value;
}

int main() {
    long long n, bx, m, by;
    if (scanf("%lld %lld", &n, &bx) != 2) return 0;
    long long X = readNumber(n, bx);
    if (scanf("%lld %lld", &m, &by) != 2) return 0;
    long long Y = readNumber(m, by);
    putchar(X < Y ? '<' : X > Y ? '>' : '=');
    return 0;
}
