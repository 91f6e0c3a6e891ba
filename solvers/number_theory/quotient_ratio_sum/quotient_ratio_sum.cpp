// Sum of integers with a bounded quotient-to-remainder ratio: reads a and b (1 <= a, b <= 10^9)
// and prints with a newline, modulo 1000000007, the sum of all x > 0 with x mod b != 0 and
// (x div b) / (x mod b) an integer k in 1..a. Such x are k*r*b + r (r = 1..b-1, k = 1..a), so the
// sum is (b(b-1)/2) * (b * a(a+1)/2 + a).
// Cost: constant; every intermediate product stays below 2^63 at the limits.
#include <cstdio>

const long long P = 1000000007;

long long a, b;

int main() {
    if (scanf("%lld %lld", &a, &b) != 2) return 0;
    long long t = (a + 1) * a;
    long long S = t / 2 - t / 2000000014 * P;  // t is even: (t / 2) mod P
    t = (b - 1) * b;
    long long R = t / 2 - t / 2000000014 * P;
    long long E = (b * S + a) % P;
    printf("%lld\n", R * E % P);
    return 0;
}
