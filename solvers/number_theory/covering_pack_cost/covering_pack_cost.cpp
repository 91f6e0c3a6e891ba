// Cheapest cover with packs and singles: reads c and d, then n and m, then k, and prints, with a
// newline, the least cost of covering b = n*m - k units when a pack of n units costs c and a single
// unit costs d (covering more than b is allowed); "0" when nothing is to be covered.
// Cost: constant.
#include <cstdio>

int c, d, n, m, k;  // the instance, as read

int main() {
    if (scanf("%d%d", &c, &d) != 2) return 0;
    if (scanf("%d%d", &n, &m) != 2) return 0;
    if (scanf("%d", &k) != 1) return 0;
    // 64 bits: n*d and (b mod n)*d can pass 2^31 - 1 even when the answer does not
    long long b = (long long)n * m - k;
    if (b <= 0) {
        printf("0\n");
        return 0;
    }
    long long total;
    if (c < (long long)n * d) {
        long long rest = b % n, singles = rest * d;
        total = b / n * c + (c < singles ? c : singles);
    } else {
        total = (long long)d * b;
    }
    printf("%lld\n", total);
    return 0;
}
