// Continued fraction check: reads p and q (1 <= q <= p), then n and the terms a1 .. an (each
// >= 1, all within 64 bits), and prints "YES" when p/q = a1 + 1/(a2 + 1/(... + 1/an)), else "NO";
// no newline follows.
// Cost: one division and one multiplication per term.
#include <cstdio>

long long p, q, n, a;  // the fraction, the number of terms and the current term

int main() {
    if (scanf("%lld%lld", &p, &q) != 2) return 0;
    if (scanf("%lld", &n) != 1) return 0;
    for (long long i = 1; i <= n; i++) {
        if (scanf("%lld", &a) != 1) return 0;
        // dividing first keeps a*q <= p, so the remainder below cannot overflow
        if (q == 0 || p / q < a) {
            printf("NO");
            return 0;
        }
        long long r = p - a * q;
        p = q;
        q = r;
    }
    printf(q == 0 ? "YES" : "NO");
    return 0;
}
