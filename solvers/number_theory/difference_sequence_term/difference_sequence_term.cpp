// Periodic difference sequence: reads x, y (|x|, |y| <= 10^9) and n >= 1, and prints with a
// newline the n-th term, modulo 1000000007 as a non-negative residue, of f1 = x, f2 = y,
// f(i+1) = f(i) - f(i-1). The sequence repeats with period 6: x, y, y-x, -x, -y, x-y.
// Cost: constant.
#include <cstdio>

const int MOD = 1000000007;

// f_n = cx[n % 6] * x + cy[n % 6] * y.
const int cx[6] = {1, 1, 0, -1, -1, 0};
const int cy[6] = {-1, 0, 1, 1, 0, -1};

int x, y, n;

int main() {
    if (scanf("%d%d", &x, &y) != 2) return 0;
    if (scanf("%d", &n) != 1) return 0;
    if (n < 1) { fprintf(stderr, "n = %d is below 1\n", n); return 2; }
    int r = n % 6;
    // 64-bit: the terms stay within 32 bits for |x|, |y| <= 10^9, and cannot wrap otherwise either.
    long long v = (long long)cx[r] * x + (long long)cy[r] * y;
    v = v % MOD;  // keeps the sign of v
    if (v < 0) v += MOD;
    printf("%d\n", (int)v);
    return 0;
}
