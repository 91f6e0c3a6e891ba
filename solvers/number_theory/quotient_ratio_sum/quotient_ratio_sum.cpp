// Sum of integers with a bounded quotient-to-remainder ratio: modulo 1000000007, the sum of all
// x > 0 with x mod b != 0 and (x div b) / (x mod b) an integer k in 1..a.
// Keywords: quotient and remainder, integer division, modular sum, closed formula, x div b, x mod
// b, sum modulo 1e9+7.
// Input: two integers a b, 1 <= a <= 10^9, 1 <= b <= 10^9.
// Output: the sum modulo 1000000007 with "%lld", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: such x are k*r*b + r (r = 1..b-1, k = 1..a), so the sum is
// (b(b-1)/2) * (b * a(a+1)/2 + a); every intermediate product stays below 2^63 at the limits.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

const long long P = 1000000007;

long long a, b;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "quotient_ratio_sum: %s\n", what);
    exit(2);
}

int main() {
    if (scanf("%lld %lld", &a, &b) != 2) refuse("expected two integers a b");
    if (a < 1 || a > 1000000000) refuse("a is outside 1..10^9");
    if (b < 1 || b > 1000000000) refuse("b is outside 1..10^9");
    long long t = (a + 1) * a;
    long long S = t / 2 - t / 2000000014 * P;  // t is even: (t / 2) mod P
    t = (b - 1) * b;
    long long R = t / 2 - t / 2000000014 * P;
    long long E = (b * S + a) % P;
    printf("%lld\n", R * E % P);
    return 0;
}
