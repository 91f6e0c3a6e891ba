// Divisible by a lucky number: whether some lucky number, a positive integer made only of the
// digits 4 and 7, divides n (n itself included).
// Keywords: lucky numbers, digits 4 and 7, almost lucky, divisors, divisibility, 4 and 7, divisible
// by a lucky number.
// Input: one integer n, 1 <= n <= 2^31 - 1.
// Output: "YES" or "NO", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every divisor pair c, n / c with c up to sqrt(n) is tested with lucky.
// Cost: one trial division for every c up to sqrt(n), about 46341 at the 32-bit limit.
#include <cerrno>
#include <climits>
#include <cstdio>

int n;  // the instance, as read

// Inverted sense: 1 when some decimal digit of a is neither 4 nor 7, 0 when a (> 0) is lucky.
int lucky(int a) {
    for (; a > 0; a /= 10)
        if (a % 10 != 4 && a % 10 != 7) return 1;
    return 0;
}

// Inverted sense: 0 when n is divisible by a lucky number, otherwise 1.
int almost_lucky(int n) {
    int r = lucky(n);
    // Each divisor pairs with its cofactor n / c and one of the two is at most sqrt(n), so trying
    // c = 1 .. sqrt(n) and testing both meets every divisor from 4 up to n - 1 (and n itself).
    for (int c = 1; c <= n / c; c++)
        if (n % c == 0 && (lucky(c) == 0 || lucky(n / c) == 0)) r = 0;
    return r;
}

int main() {
    long long v;  // read into 64 bits so that a number too long for 32 bits cannot wrap into range
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "lucky_divisor_check: expected one integer n\n");
        return 2;
    }
    if (v < 1 || v > INT_MAX) {
        fprintf(stderr, "lucky_divisor_check: n = %lld is outside 1..2147483647\n", v);
        return 2;
    }
    n = (int)v;
    printf(almost_lucky(n) ? "NO" : "YES");
    return 0;
}
