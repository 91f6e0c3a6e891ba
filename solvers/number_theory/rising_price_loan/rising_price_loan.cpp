// Rising price loan: w pieces cost k, 2k, ..., wk; with n at hand, prints how much must be
// borrowed. Input: "k n w" (32-bit values). Output: the amount, or "0" when n covers the total;
// no newline. Cost: constant.
#include <cstdio>

int k, n, w;  // the instance, as read

// Decimal digits of v (v may exceed 64 bits).
static void printWide(__int128 v) {
    if (v < 0) {
        putchar('-');
        v = -v;
    }
    char buf[48];
    int len = 0;
    do {
        buf[len++] = (char)('0' + (int)(v % 10));
        v /= 10;
    } while (v > 0);
    while (len > 0) putchar(buf[--len]);
}

int main() {
    if (scanf("%d %d %d", &k, &n, &w) != 3) return 0;
    // The total k + 2k + ... + wk is k * w(w+1)/2 (w(w+1) is even, so the halving is exact);
    // it reaches about 2^92, so 128 bits. No pieces (w <= 0) cost nothing.
    __int128 total = w >= 1 ? (__int128)k * w * (w + 1LL) / 2 : 0;
    if (n < total)
        printWide(total - n);
    else
        printf("0");
    return 0;
}
