// Average digit sum over all bases: the average, over the bases b = 2 .. A-1, of the sum of the
// digits of A written in base b, as an irreducible fraction.
// Keywords: digit sum, number bases, radix, average, mean, irreducible fraction, sum of digits in
// every base, base 2 to A-1, reduced fraction, mean digit sum.
// Input: one integer A >= 3 whose digit-sum total over the bases 2 .. A-1 is at most 2^31 - 1:
// every A from 3 to 109966, and A = 109968 (A = 109967 and every A from 109969 on pass it).
// Output: the reduced numerator and denominator as "%d/%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: digits from the most significant in each base, the total over A - 2 bases reduced by
// Euclid's pgcd.
// Cost: O(A log A) digit steps; about a million at the limit. A larger A passes 2^31 - 1 within
// about 10^5 bases, where it is refused.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int A;  // the instance, as read

// Euclid's greatest common divisor.
int pgcd(int a, int b) {
    for (;;) {
        if (a == b || a == 0) return b;
        if (b == 0) return a;
        if (a < b)
            b = b % a;
        else
            a = a % b;
    }
}

int main() {
    long long v;  // read into 64 bits so that a number too long for 32 bits cannot wrap into range
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "base_digit_sum_average: expected one integer A\n");
        return 2;
    }
    if (v < 3 || v > INT_MAX) {
        fprintf(stderr, "base_digit_sum_average: A = %lld is outside 3..2147483647\n", v);
        return 2;
    }
    A = (int)v;
    // 64-bit, so that a total past 2^31 - 1 is seen and refused. The total does not grow steadily
    // with A: 109967 passes the limit while 109968 stays within it.
    long long total = 2;  // base A-1 writes A as "11"; the loop below skips it
    for (int b = 2; b < A - 1; b++) {
        // 64-bit: the power overshoots A by up to a factor b, past 2^31 from A = 46343 (base 46341).
        long long power = 1;
        while (power <= A) power *= b;
        power /= b;
        long long r = A;
        while (r != 0) {
            total += r / power;
            r = r % power;
            power /= b;
        }
        if (total > INT_MAX) {
            fprintf(stderr,
                    "base_digit_sum_average: the digit-sum total for A = %d passes "
                    "2^31 - 1\n",
                    A);
            return 2;
        }
    }
    int g = pgcd((int)total, A - 2);
    printf("%d/%d", (int)total / g, (A - 2) / g);
    return 0;
}
