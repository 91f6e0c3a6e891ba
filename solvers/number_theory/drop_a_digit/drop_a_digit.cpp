// Drop a digit: the largest value a balance s can take by deleting its last digit, deleting the
// digit before the last, or staying unchanged.
// Keywords: bank balance, delete a digit, negative balance, remove last digit, largest value,
// remove a digit, delete last digit, maximize balance, negative number.
// Input: one integer s, -2^63 <= s <= 2^63 - 1.
// Output: the largest value with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a non-negative balance is printed as it is; a negative one takes the larger of s / 10
// (the last digit deleted) and (s / 100) * 10 + s % 10 (the digit before it deleted).
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long s;  // the balance, as read

int main() {
    errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
    if (scanf("%lld", &s) != 1 || errno == ERANGE) {
        fprintf(stderr, "drop_a_digit: expected one integer s, -2^63 <= s <= 2^63 - 1\n");
        return 2;
    }
    if (s >= 0) {
        printf("%lld", s);  // deleting digits cannot make a non-negative number larger
        return 0;
    }
    long long p = s / 10;                   // last digit deleted
    long long q = (s / 100) * 10 + s % 10;  // digit before the last deleted; s % 10 <= 0 here
    printf("%lld", p > q ? p : q);
    return 0;
}
