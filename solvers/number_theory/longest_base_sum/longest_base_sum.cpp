// Longest sum over a valid base: the number of digits of a + b in the smallest base p in which
// the decimal digits of both a and b are valid digits (one more than their largest digit); that
// base gives the longest sum.
// Keywords: number bases, unknown radix, digit length, addition in base p, longest sum, numeral
// system, base of notation, sum of two numbers, number of digits, smallest valid base, most digits.
// Input: two integers a b, each 1 .. 2^31 - 1, whose sum in base p, written with one decimal digit
// per base-p digit, is at most 2^31 - 1.
// Output: the length with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: sum_base adds column by column in base p; the result's decimal digits are counted.
// Cost: one pass over at most ten digit columns.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int a, b;  // the instance, as read

// Reads one operand; refuses it when missing, unreadable or outside 1..2^31 - 1. It is read into
// 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readOperand(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "longest_base_sum: expected two integers a b\n");
        exit(2);
    }
    if (v < 1 || v > INT_MAX) {
        fprintf(stderr, "longest_base_sum: %s = %lld is outside 1..2147483647\n", name, v);
        exit(2);
    }
    return (int)v;
}

// The largest decimal digit of x.
int highest_digit(int x) {
    int d = x % 10;
    for (x /= 10; x > 0; x /= 10)
        if (x % 10 > d) d = x % 10;
    return d;
}

// a + b in base p, digit per place: the result's decimal digits are the base-p digits of the sum.
// 64-bit: after ten columns the place value is 10^10, and the result may pass 2^31.
long long sum_base(int a, int b, int p) {
    long long v = 1, r = 0;
    int e = 0;
    while (a > 0 || b > 0) {
        e = e + a % 10 + b % 10;
        a = a / 10;
        b = b / 10;
        r = r + v * (e % p);
        v = 10 * v;
        e = e / p;
    }
    return v * e + r;  // the final carry (0 or 1) is the leading digit
}

int main() {
    a = readOperand("a");
    b = readOperand("b");
    int ha = highest_digit(a), hb = highest_digit(b);
    int d = ha > hb ? ha : hb;
    long long s = sum_base(a, b, d + 1);
    if (s > INT_MAX) {
        fprintf(stderr, "longest_base_sum: the sum %lld, a digit per place, passes 2^31 - 1\n", s);
        return 2;
    }
    int len = 0;
    for (; s != 0; s /= 10) len++;
    printf("%d\n", len);
    return 0;
}
