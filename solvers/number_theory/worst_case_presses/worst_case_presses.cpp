// Worst-case presses: reads a positive n and prints, with no newline, the sum over i = 1..n of
// (n - i)*i + 1, the presses needed in the worst case to find a secret order of n buttons when a
// wrong press at position i undoes the i - 1 correct ones before it.
// The sum is about n^3 / 6: it fits in 64 bits ("%lld") up to n = 3810778; above that the solver
// prints its exact decimal value from 128-bit arithmetic.
// Cost: one pass over i = 2..n, about 2^31 steps at n = INT_MAX.
#include <cstdio>
#include <climits>

int n;  // the instance, as read

// Decimal digits of a positive 128-bit value.
void print128(unsigned __int128 v) {
    char digits[40];
    int len = 0;
    for (; v > 0; v /= 10) digits[len++] = (char)('0' + (int)(v % 10));
    while (len > 0) putchar(digits[--len]);
}

int main() {
    if (scanf("%d", &n) != 1) return 0;
    // 64-bit terms and a 128-bit sum: (n - i)*i passes 32 bits from n = 92682 on, and the sum
    // passes 64 bits from n = 3810779 on. The 64-bit counter ends at n = INT_MAX.
    unsigned __int128 sum = n;  // the term for i = 1
    for (long long i = 2; i <= n; i++) sum = sum + (unsigned long long)((n - i) * i + 1);
    if (sum <= (unsigned __int128)LLONG_MAX)
        printf("%lld", (long long)sum);
    else
        print128(sum);
    return 0;
}
