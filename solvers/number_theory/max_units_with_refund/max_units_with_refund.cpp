// Most units with a refundable option: with budget n, plain units at price a and refundable
// units at price b that give c back (c < b), prints the largest number of units one can buy.
// Input: n, a, b, c (64-bit, 1 <= a, 1 <= c < b, n >= 1). Output: the count, no newline.
// Cost: constant.
#include <cstdio>

long long n, a, b, c;  // the instance, as read

int main() {
    if (scanf("%lld", &n) != 1 || scanf("%lld", &a) != 1 || scanf("%lld", &b) != 1 ||
        scanf("%lld", &c) != 1)
        return 0;
    long long e = b - c;  // net cost of a refundable unit
    if (a < e) {
        printf("%lld", n / a);  // refundable units never pay off
    } else if (n >= b) {
        // Each refundable unit needs b in hand and leaves e less; the last one needs n - e*(k-1) >= b.
        long long k = (n - b) / e + 1;
        printf("%lld", (n - e * k) / a + k);
    } else {
        printf("%lld", n / a);
    }
    return 0;
}
