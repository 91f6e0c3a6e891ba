// Longest division chain sum: the largest sum of a chain n = c1 > c2 > ... > ck = 1 in which each
// number is the previous one divided by one of its divisors above 1.
// Keywords: smallest divisor, prime factors, division chain, divisor chain, maximum sum, divide by
// a divisor repeatedly, chain down to 1, maximum total, largest proper divisor, game of dividing.
// Input: one integer n, 2 <= n <= 10^9.
// Output: the sum with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: always dividing by the smallest divisor above 1 gives the largest sum.
// Cost: divisors are found by testing 2, 3, ... upward only while b * b <= the number (a number
// with no divisor up to its square root is prime), so at most about 31623 remainders per step and
// about 30 steps; the sum stays below 2n.
#include <cerrno>
#include <cstdio>

int n;  // the instance, as read

int main() {
    long long v;  // read into 64 bits so that a number too long for 32 bits cannot wrap into range
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "division_chain_sum: expected one integer n\n");
        return 2;
    }
    if (v < 2 || v > 1000000000) {  // the sum stays below 2n, within 32 bits
        fprintf(stderr, "division_chain_sum: n = %lld is outside 2..1000000000\n", v);
        return 2;
    }
    n = (int)v;
    int total = 0;
    int b = 2;
    // a composite n has a divisor b with b * b <= n, so a search that passes sqrt(n) ends at b = n
    for (; b <= n / b; b++)
        if (n % b == 0) break;
    if (b > n / b) b = n;  // no divisor up to sqrt(n): n is prime
    total += n / b;
    int x = n / b;
    while (x > 1) {
        int j = 2;
        while (j <= x / j && x % j != 0) j++;
        if (j > x / j) j = x;  // no divisor up to sqrt(x): x is prime, its smallest divisor is x
        x = x / j;
        total += x;
    }
    printf("%d", n + total);
    return 0;
}
