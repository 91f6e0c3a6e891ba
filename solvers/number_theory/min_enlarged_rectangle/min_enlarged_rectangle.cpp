// Smallest enlarged rectangle: reads n and the sides a, b of a rectangle (all >= 1, 6n and the
// answer below 10^18) and prints the smallest area a1*b1 >= 6n with a1 >= a and b1 >= b, then a1
// and b1 in the order of the input sides: "%lld\n%lld %lld\n". Among equal areas the smaller
// new short side wins.
// Cost: one division per candidate short side up to sqrt(6n) + 1, about 10^9 at the limits,
// fewer once a best area is found that no later side can beat.
#include <algorithm>
#include <cmath>
#include <cstdio>

long long n, a, b;

// Prints v >= 0 in decimal (areas of an already large enough rectangle may exceed 64 bits).
void printWide(unsigned __int128 v) {
    char d[48];
    int len = 0;
    do { d[len++] = (char)('0' + (int)(v % 10)); v /= 10; } while (v > 0);
    while (len > 0) putchar(d[--len]);
}

int main() {
    if (scanf("%lld%lld%lld", &n, &a, &b) != 3) return 0;
    long long s = 6 * n;
    // Products in 128 bits: a candidate side times a long fixed side can pass 2^63.
    __int128 ab = (__int128)a * b;
    if (ab >= s) {
        printWide((unsigned __int128)ab);
        printf("\n%lld %lld\n", a, b);
        return 0;
    }
    long long lo = std::min(a, b), hi = std::max(a, b);
    bool swapped = a > b;
    __int128 best = 1000000000000000000LL;
    long long bi = 0, bc = 0;
    long long lim = (long long)std::sqrt((double)s) + 1;
    for (long long i = lo; i <= lim; i++) {  // short sides below lo are not allowed
        // No later side can win: no area is below s, and every area from here on is at least
        // i * hi. Stopping early keeps large s fast without changing the result.
        if (best == s || (__int128)i * hi >= best) break;
        long long c = std::max(hi, s / i + (s % i != 0 ? 1 : 0));
        __int128 area = (__int128)i * c;
        if (area >= s && area < best) {
            best = area;
            bi = i;
            bc = c;
        }
    }
    printf("%lld\n", (long long)best);
    if (!swapped)
        printf("%lld %lld\n", bi, bc);
    else
        printf("%lld %lld\n", bc, bi);
    return 0;
}
