// Periodic difference sequence: the n-th term, modulo 1000000007 as a non-negative residue, of
// f1 = x, f2 = y, f(i+1) = f(i) - f(i-1).
// Keywords: recurrence, period 6, sequence term, modulo 10^9+7, difference sequence, f(i+1) = f(i)
// - f(i-1), nth term, periodic sequence, repeating every six, modulo 1e9+7.
// Input: x and y, then n: -10^9 <= x, y <= 10^9, 1 <= n <= 2^31-1.
// Output: the residue with "%d", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the sequence repeats with period 6: x, y, y-x, -x, -y, x-y.
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

const int MOD = 1000000007;

// f_n = cx[n % 6] * x + cy[n % 6] * y.
const int cx[6] = {1, 1, 0, -1, -1, 0};
const int cy[6] = {-1, 0, 1, 1, 0, -1};

int x, y, n;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "difference_sequence_term: %s\n", what);
    exit(2);
}

int main() {
    long long x64, y64, n64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &x64, &y64) != 2 || scanf("%lld", &n64) != 1)
        refuse("expected three integers x y n");
    if (x64 < -1000000000 || x64 > 1000000000) refuse("x is outside -10^9..10^9");
    if (y64 < -1000000000 || y64 > 1000000000) refuse("y is outside -10^9..10^9");
    if (n64 < 1 || n64 > INT_MAX) refuse("n is outside 1..2^31-1");
    x = (int)x64, y = (int)y64, n = (int)n64;
    int r = n % 6;
    // 64-bit: the terms stay within 32 bits for |x|, |y| <= 10^9, and cannot wrap otherwise either.
    long long v = (long long)cx[r] * x + (long long)cy[r] * y;
    v = v % MOD;  // keeps the sign of v
    if (v < 0) v += MOD;
    printf("%d\n", (int)v);
    return 0;
}
