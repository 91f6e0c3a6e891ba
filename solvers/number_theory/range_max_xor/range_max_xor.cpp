// Largest XOR in a range: the largest p XOR q over l <= p <= q <= r.
// Keywords: maximum xor, bitwise exclusive or, pair in a range, highest differing bit, bits, max
// xor, maximum xor of two numbers, xor in a range, bitwise, l and r.
// Input: two integers l r, 0 <= l <= r <= 2^62 - 1 (so that the answer fits in 63 bits).
// Output: the answer with "%lld\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: if k is the highest bit in which l and r differ, the answer is 2^(k+1) - 1; 0 when
// l = r. The bits of l and r are kept in tables a and b and compared from the top.
// Cost: constant (at most 62 bits per number, 75 table entries compared).
#include <cerrno>
#include <cstdio>

int a[75];  // bits of l, least significant first
int b[75];  // bits of r
long long l, r;

// Stores the bits of v from index depth upward; a 64-bit value needs at most 64 entries.
void convert(int table[], long long v, int depth) {
    while (v != 0) {
        table[depth] = (int)(v % 2);
        v = v / 2;
        depth = depth + 1;
    }
}

// The highest index at or below index where the tables differ, or -1 when they agree.
int comp(int x[], int y[], int index) {
    for (int i = index; i >= 0; i--)
        if (x[i] != y[i]) return i;
    return -1;
}

// 2^c by halving (c <= 62 for valid input), in unsigned 64-bit arithmetic.
unsigned long long power(int c) {
    if (c == 0) return 1;
    unsigned long long e = power(c / 2);
    unsigned long long result = e * e;
    if (c % 2 == 1) result = result * 2;
    return result;
}

int main() {
    errno = 0;  // "%lld" saturates a number beyond 64 bits and reports it with ERANGE
    if (scanf("%lld", &l) != 1 || scanf("%lld", &r) != 1 || errno == ERANGE) {
        fprintf(stderr, "range_max_xor: expected two integers l r\n");
        return 2;
    }
    const long long top = 4611686018427387903LL;  // 2^62 - 1
    if (l < 0 || l > top) {
        fprintf(stderr, "range_max_xor: l = %lld is outside 0..2^62 - 1\n", l);
        return 2;
    }
    if (r < l || r > top) {
        fprintf(stderr, "range_max_xor: r = %lld is outside l..2^62 - 1\n", r);
        return 2;
    }
    convert(a, l, 0);
    convert(b, r, 0);
    printf("%lld\n", (long long)(power(comp(a, b, 74) + 1) - 1));
    return 0;
}
