// Factorials with m trailing zeros: every positive n whose factorial ends in exactly m zeros;
// there are either five consecutive such n, starting at a multiple of 5, or none.
// Keywords: factorial, trailing zeros, powers of five, Legendre's formula, zeroes, trailing zeroes
// of factorial, n factorial ends in m zeros, zeros at the end, factorial zeros, zeros at the end of
// n!.
// Input: one integer m, 1 <= m <= 2^31-1.
// Output: the count with "%d" and a newline, then each n with "%lld " (a blank after each, no
// newline at the end).
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: n! has fewer than n / 4 zeros, so the scan starts near 4m and stops past m zeros.
// Cost: a dozen values of n, each with about 15 divisions by 5.
#include <climits>
#include <cstdio>
#include <cstdlib>

long long found[5];  // the n found; the trailing zeros grow at every multiple of 5, so 5 suffice
int count;           // entries of found in use
int m;               // the instance, as read

// Trailing zeros of n!: n/5 + n/25 + n/125 + ...
static long long zeros(long long n) {
    long long z = 0;
    for (n /= 5; n > 0; n /= 5) z += n;
    return z;
}

int main() {
    long long m64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &m64) != 1) {
        fprintf(stderr, "factorial_zero_count: expected one integer m\n");
        exit(2);
    }
    if (m64 < 1 || m64 > INT_MAX) {
        fprintf(stderr, "factorial_zero_count: m is outside 1..2^31-1\n");
        exit(2);
    }
    m = (int)m64;
    // n! has fewer than n / 4 zeros, so no n <= 4m qualifies; starting at the largest multiple
    // of 5 not above 4m keeps the scan short. n passes 2^31 for large m, hence 64 bits.
    long long n = 4LL * m / 5 * 5;
    if (n < 5) n = 5;
    for (;; n++) {
        long long z = zeros(n);
        if (z > m) break;
        if (z == m) found[count++] = n;
    }
    printf("%d\n", count);
    for (int i = 0; i < count; i++) printf("%lld ", found[i]);
    return 0;
}
