// Most units with a refundable option: with budget n, plain units at price a and refundable
// units at price b that give c back (c < b), the largest number of units one can buy.
// Keywords: budget, refund, deposit, greedy purchase, refundable units, returnable bottles, glass
// and plastic bottles, buy the most.
// Input: four integers n a b c, each read on its own, signed 64-bit, n >= 1, a >= 1, 1 <= c < b.
// Output: the count with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: refundable units first while their net cost b - c is at most a, the rest plain.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long n, a, b, c;  // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "max_units_with_refund: %s\n", what);
    exit(2);
}

int main() {
    errno = 0;
    if (scanf("%lld", &n) != 1 || scanf("%lld", &a) != 1 || scanf("%lld", &b) != 1 ||
        scanf("%lld", &c) != 1)
        refuse("expected four integers n a b c");
    if (errno == ERANGE) refuse("a value is outside the 64-bit range");
    if (n < 1) refuse("the budget n must be at least 1");
    if (a < 1) refuse("the price a must be at least 1");
    if (c < 1 || c >= b) refuse("the refund c must satisfy 1 <= c < b");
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
