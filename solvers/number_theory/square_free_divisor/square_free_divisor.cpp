// Square-free divisor: the largest divisor of n divisible by no square greater than 1 (the
// product of the distinct primes of n).
// Keywords: square-free, radical, divisors, largest square-free divisor, prime factors, square free
// divisor, radical of n, largest divisor without square factors.
// Input: one integer n, 1 <= n <= 10^12.
// Output: the divisor with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: from the largest trial value 10^6 down, every repeated factor is removed.
// Cost: 10^6 trial values, a few divisions each.
#include <cstdio>
#include <cstdlib>

long long n;  // the instance, as read

int main() {
    if (scanf("%lld", &n) != 1) {
        fprintf(stderr, "square_free_divisor: expected one integer n\n");
        exit(2);
    }
    if (n < 1 || n > 1000000000000LL) {
        fprintf(stderr, "square_free_divisor: n is outside 1..10^12\n");
        exit(2);
    }
    // From the largest trial value down, every repeated factor is removed until each prime of
    // n is left once; 10^6 squared is the largest n.
    for (long long a = 1000000; a >= 2; a--)
        while (n % (a * a) == 0) n /= a;
    printf("%lld", n);
    return 0;
}
