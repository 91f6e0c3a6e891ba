// Divisible by a lucky number: reads n (n >= 1) and prints "YES" when some positive integer made
// only of the digits 4 and 7 divides n (n itself included), otherwise "NO"; no newline follows.
// Cost: one trial division for every c up to sqrt(n), about 46341 at the 32-bit limit.
#include <cstdio>

int n;  // the instance, as read

// Inverted sense: 1 when some decimal digit of a is neither 4 nor 7, 0 when a (> 0) is lucky.
int lucky(int a) {
    for (; a > 0; a /= 10)
        if (a % 10 != 4 && a % 10 != 7) return 1;
    return 0;
}

// Inverted sense: 0 when n is divisible by a lucky number, otherwise 1.
int almost_lucky(int n) {
    int r = lucky(n);
    // Each divisor pairs with its cofactor n / c and one of the two is at most sqrt(n), so trying
    // c = 1 .. sqrt(n) and testing both meets every divisor from 4 up to n - 1 (and n itself).
    for (int c = 1; c <= n / c; c++)
        if (n % c == 0 && (lucky(c) == 0 || lucky(n / c) == 0)) r = 0;
    return r;
}

int main() {
    if (scanf("%d", &n) != 1) return 0;
    printf(almost_lucky(n) ? "NO" : "YES");
    return 0;
}
