// Largest smallest piece after k cuts: reads the sides n, m of a grid rectangle and a number k of
// distinct straight full-length cuts along grid lines, and prints the largest possible area of the
// smallest piece, or -1 when k cuts do not fit, followed by a newline.
// Cost: constant; all arithmetic is signed 64-bit (n*m within 64 bits).
#include <algorithm>
#include <cstdio>

long long n, m, k;

int main() {
    if (scanf("%lld%lld%lld", &n, &m, &k) != 3) return 0;
    long long A = std::max(n, m), B = std::min(n, m);
    long long ans;
    if (k < A) {
        long long e1 = B / (k + 1) * A;  // all cuts across the shorter side (0 when they do not fit)
        long long e2 = A / (k + 1) * B;  // all cuts across the longer side
        ans = std::max(e1, e2);
    } else {
        // The longer side becomes A unit strips; the remaining cuts go across the shorter side.
        long long c = k - A + 1;
        ans = c < B ? B / (c + 1) : -1;
    }
    printf("%lld\n", ans);
    return 0;
}
