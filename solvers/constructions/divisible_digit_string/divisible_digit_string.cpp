// Divisible digit string: some positive integer with exactly n decimal digits that is divisible by
// t, or -1 when there is none.
// Keywords: multiple of t, n-digit number, divisibility, construct a number, digits, n-digit number
// divisible by t.
// Input: n t, 1 <= n <= 100, 2 <= t <= 10.
// Output: the n digits with no separator and no newline, or "-1" (n = 1 and t = 10).
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the digit t repeated n times, or for t = 10 a 1 followed by n - 1 zeros.
// Cost: O(n).
#include <cstdio>

int main() {
    long long n, t;  // read wide, so that a number too long for 32 bits cannot wrap into range
    if (scanf("%lld %lld", &n, &t) != 2) {
        fprintf(stderr, "divisible_digit_string: expected two integers n t\n");
        return 2;
    }
    if (n < 1 || n > 100 || t < 2 || t > 10) {
        fprintf(
            stderr,
            "divisible_digit_string: n = %lld, t = %lld is outside 1 <= n <= 100, 2 <= t <= 10\n",
            n, t);
        return 2;
    }
    if (t != 10) {
        for (int i = 0; i < n; i++) printf("%d", (int)t);
    } else if (n == 1) {
        printf("-1");
    } else {
        putchar('1');
        for (int i = 1; i < n; i++) putchar('0');
    }
    return 0;
}
