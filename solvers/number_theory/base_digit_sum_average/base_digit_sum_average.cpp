// Average digit sum over all bases: reads an integer A (A >= 3, small enough that the digit-sum
// total fits in 32 bits, so A <= 109966) and prints the average over the bases 2..A-1 of the sum
// of the digits of A in that base, as an irreducible fraction "%d/%d" with no newline.
// Cost: O(A log A) digit steps; about a million at the limit.
#include <cstdio>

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
    if (scanf("%d", &A) != 1) return 0;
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
