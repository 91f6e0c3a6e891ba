// Average digit sum over all bases: the average, over the bases b = 2 .. A-1, of the sum of the
// digits of A written in base b, as an irreducible fraction.
// Keywords: digit sum, number bases, radix, average, mean, irreducible fraction.
// Input: one integer A, 3 <= A <= 109966 (the largest A whose digit-sum total fits in 32 bits).
// Output: the reduced numerator and denominator as "%d/%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: digits from the most significant in each base, the total over A - 2 bases reduced by
// Euclid's pgcd.
// Cost: O(A log A) digit steps; about a million at the limit.
#include <cerrno>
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
    if (v < 3 || v > 109966) {  // from 109967 on the total passes 2^31 - 1
        fprintf(stderr, "base_digit_sum_average: A = %lld is outside 3..109966\n", v);
        return 2;
    }
    A = (int)v;
    int total = 2;  // base A-1 writes A as "11"; the loop below skips it
    for (int b = 2; b < A - 1; b++) {
        // 64-bit: the power overshoots A by up to a factor b, past 2^31 from A = 46343 (base 46341).
        long long power = 1;
        while (power <= A) power *= b;
        power /= b;
        long long r = A;
        while (r != 0) {
            total += (int)(r / power);
            r = r % power;
            power /= b;
        }
    }
    int g = pgcd(total, A - 2);
    printf("%d/%d", total / g, (A - 2) / g);
    return 0;
}
