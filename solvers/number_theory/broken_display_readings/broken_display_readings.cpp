// Broken display readings: reads the two-digit number n (0..99) shown on a seven-segment display
// whose segments may fail to light but never light wrongly, and prints with no newline how many
// numbers 00..99 it could really be showing.
// Cost: constant.
#include <cstdio>

// For each shown digit, the number of digits whose segments include all of its lit segments.
const int table[10] = {2, 7, 2, 3, 3, 4, 2, 5, 1, 2};

int n;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 99) { fprintf(stderr, "n = %d is outside 0..99\n", n); return 2; }
    int tens = n / 10, ones = n % 10;
    printf("%d", table[tens] * table[ones]);
    return 0;
}
