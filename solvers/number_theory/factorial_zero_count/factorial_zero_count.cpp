// Factorials with m trailing zeros: lists every positive n whose factorial ends in exactly m
// zeros; there are either five consecutive such n, starting at a multiple of 5, or none.
// Input: m >= 1 (32-bit). Output: the count and a newline, then each n followed by a blank.
// Cost: a dozen values of n, each with about 15 divisions by 5.
#include <cstdio>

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
    if (scanf("%d", &m) != 1) return 0;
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
