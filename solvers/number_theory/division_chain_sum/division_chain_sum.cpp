// Longest division chain sum: reads n (2 <= n <= 10^9) and prints, with "%d" and no newline, the
// largest sum of a chain n = c1 > c2 > ... > ck = 1 where each number is the previous one divided
// by one of its divisors above 1; always dividing by the smallest such divisor gives it.
// Cost: divisors are found by testing 2, 3, ... upward, so a prime n near 10^9 takes about 10^9
// remainders; the sum stays below 2n.
#include <cstdio>

int n;  // the instance, as read

int main() {
    if (scanf("%d", &n) != 1) return 0;
    int total = 0;
    int b = 2;
    for (; b <= n; b++)
        if (n % b == 0) break;
    total += n / b;
    int x = n / b;
    while (x > 1) {
        int j = 2;
        while (x % j != 0) j++;  // ends at j = x at the latest
        x = x / j;
        total += x;
    }
    printf("%d", n + total);
    return 0;
}
