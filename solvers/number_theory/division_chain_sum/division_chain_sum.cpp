// Longest division chain sum: reads n (2 <= n <= 10^9) and prints, with "%d" and no newline, the
// largest sum of a chain n = c1 > c2 > ... > ck = 1 where each number is the previous one divided
// by one of its divisors above 1; always dividing by the smallest such divisor gives it.
// Cost: divisors are found by testing 2, 3, ... upward only while b * b <= the number (a number
// with no divisor up to its square root is prime), so at most about 31623 remainders per step and
// about 30 steps; the sum stays below 2n.
#include <cstdio>

int n;  // the instance, as read

int main() {
    if (scanf("%d", &n) != 1) return 0;
    int total = 0;
    int b = 2;
    // a composite n has a divisor b with b * b <= n, so a search that passes sqrt(n) ends at b = n
    for (; b <= n / b; b++)
        if (n % b == 0) break;
    if (b <= n && b > n / b) b = n;  // no divisor up to sqrt(n): n is prime (n < 2 keeps b = 2)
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
