// Compressed steps of a subtractive Euclid chain: the moves reducing (x, y) towards (1, 0) or
// (0, 1), as "<count>A" (y taken from x, count times) and "<count>B" (x taken from y) pieces, or
// "Impossible" when x and y share a divisor above 1. Input: "x y" (x, y >= 1, 64-bit).
// Output: the pieces or "Impossible", no newline. Cost: O(log max(x, y)) steps.
#include <cstdio>

long long x, y;  // the instance, as read

long long gcd(long long a, long long b) { return a % b == 0 ? b : gcd(b, a % b); }

int main() {
    if (scanf("%lld %lld", &x, &y) != 2) return 0;
    if (gcd(x, y) >= 2) {
        printf("Impossible");
        return 0;
    }
    while (x != 0 && y != 0) {
        // One less before dividing makes the last block stop at 1 instead of 0.
        if (y >= x) {
            printf("%lldB", (y - 1) / x);
            y = y % x;
        } else {
            printf("%lldA", (x - 1) / y);
            x = x % y;
        }
    }
    return 0;
}
