// Rising price loan: w pieces cost k, 2k, ..., wk; with n at hand, how much must be borrowed.
// Keywords: loan, borrow, arithmetic series, rising prices, money needed, borrow money, price
// rises, k 2k 3k, total cost.
// Input: three integers k n w, each -2^31..2^31-1 (w <= 0 buys nothing).
// Output: the amount to borrow in decimal, or "0" when n covers the total; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the total is k * w(w+1)/2, formed in 128 bits.
// Cost: constant.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int k, n, w;  // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "rising_price_loan: %s\n", what);
    exit(2);
}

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
    long long v[3];  // k, n, w read wide, so that 4294967297 cannot wrap into range
    for (int i = 0; i < 3; i++) {
        errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
        if (scanf("%lld", &v[i]) != 1) refuse("expected three integers k n w");
        if (errno == ERANGE || v[i] < INT_MIN || v[i] > INT_MAX)
            refuse("k, n and w must each be in -2^31..2^31-1");
    }
    k = (int)v[0], n = (int)v[1], w = (int)v[2];
    // The total k + 2k + ... + wk is k * w(w+1)/2 (w(w+1) is even, so the halving is exact);
    // it reaches about 2^92, so 128 bits. No pieces (w <= 0) cost nothing.
    __int128 total = w >= 1 ? (__int128)k * w * (w + 1LL) / 2 : 0;
    if (n < total)
        printWide(total - n);
    else
        printf("0");
    return 0;
}
