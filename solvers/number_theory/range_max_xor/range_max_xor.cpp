// Largest XOR in a range: reads l and r (0 <= l <= r < 2^62) and prints with "%lld\n" the largest
// p XOR q over l <= p <= q <= r: 2^(k+1) - 1 where k is the highest bit in which l and r differ,
// 0 when l = r.
// Cost: constant (at most 64 bits per number, 75 table entries compared).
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

// 2^c by halving. Unsigned, so that 2^63 (l and r differing in bit 62) is still exact.
unsigned long long power(int c) {
    if (c == 0) return 1;
    unsigned long long e = power(c / 2);
    unsigned long long result = e * e;
    if (c % 2 == 1) result = result * 2;
    return result;
}

int main() {
    if (scanf("%lld %lld", &l, &r) != 2) return 0;
    convert(a, l, 0);
    convert(b, r, 0);
    printf("%lld\n", (long long)(power(comp(a, b, 74) + 1) - 1));
    return 0;
}
