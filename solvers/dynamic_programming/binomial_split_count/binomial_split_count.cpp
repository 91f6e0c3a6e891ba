// Subsets with at least four of one kind and one of the other: how many t-element subsets of n
//   things of one kind and m of another hold at least 4 of the first and 1 of the second.
// Keywords: binomial coefficients, combinations, subsets, choosing a group, two kinds, choose a
// group, boys and girls, at least 4 boys and 1 girl, Pascal's triangle, n choose k.
// Input: three integers n m t with 4 <= n <= 32767, 1 <= m <= 32767 and 5 <= t <= n + m,
//   t <= 32767, such that every product B(n, i) * B(m, t - i) fits in 64 bits (n, m <= 30 is
//   ample).
// Output: the count, the sum over i = 4 .. t - 1 of B(n, i) * B(m, t - i), in decimal (as
//   "%llu" prints it while it fits in 64 bits; a larger sum is printed in full), no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the sum over i of B(n, i) * B(m, t - i), each binomial built by exact multiply-and-divide
// steps in 128-bit integers; the sum is printed from its 128-bit value.
// Cost: O(t) binomials of at most about 70 steps each.
#include <cstdio>
#include <cstdlib>

typedef unsigned __int128 u128;
const u128 LIMIT = (u128)18446744073709551615ULL;  // the largest binomial or product allowed
const u128 TOO_BIG = LIMIT + 1;                    // stands for any binomial past 64 bits

// Binomial coefficient B(n, k), or TOO_BIG when it exceeds 64 bits. The smaller of k and n - k
// is used, so that every partial product is a binomial no larger than the result: the divisions
// are exact and the first partial past 64 bits shows that the result is too.
u128 combinaison(long long n, long long k) {
    if (n < k) return 0;
    if (k > n - k) k = n - k;
    u128 r = 1;
    for (long long i = 1; i <= k; i++) {
        r = r * (u128)(n - i + 1) / (u128)i;
        if (r > LIMIT) return TOO_BIG;
    }
    return r;
}

// Reads one value wide (16-bit in the layout, so that 65537 cannot wrap into range) and refuses
// it outside lo..hi.
static long long readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "binomial_split_count: expected three integers n m t\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "binomial_split_count: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return v;
}

int main() {
    long long n = readValue("n", 4, 32767);
    long long m = readValue("m", 1, 32767);
    long long t = readValue("t", 5, n + m < 32767 ? n + m : 32767);
    u128 sum = 0;
    for (long long i = 4; i < t; i++) {
        u128 a = combinaison(n, i), b = combinaison(m, t - i);
        if (a == 0 || b == 0) continue;
        if (a > LIMIT || b > LIMIT || a * b > LIMIT) {
            fprintf(stderr,
                    "binomial_split_count: a product of binomials does not fit in 64 bits\n");
            return 2;
        }
        sum += a * b;  // fewer than 2^15 terms below 2^64 each: the sum stays below 2^79
    }
    // Decimal digits of the sum, which may pass 64 bits even when every term fits.
    char digits[40];
    int len = 0;
    do {
        digits[len++] = (char)('0' + (int)(sum % 10));
        sum /= 10;
    } while (sum != 0);
    while (len > 0) putchar(digits[--len]);
    return 0;
}
