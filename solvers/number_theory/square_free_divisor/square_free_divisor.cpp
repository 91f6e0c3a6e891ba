// Square-free divisor: the largest divisor of n divisible by no square greater than 1 (the
// product of the distinct primes of n). Input: n (1 <= n <= 10^12). Output: the divisor, no
// newline. Cost: 10^6 trial values, a few divisions each.
#include <cstdio>

long long n;  // the instance, as read

int main() {
    if (scanf("%lld", &n) != 1) return 0;
    // From the largest trial value down, every repeated factor is removed until each prime of
    // n is left once; 10^6 squared is the largest n.
    for (long long a = 1000000; a >= 2; a--)
        while (n % (a * a) == 0) n /= a;
    printf("%lld", n);
    return 0;
}
