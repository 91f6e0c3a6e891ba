// Abacus rods: draws a non-negative integer on an abacus, one line of eight characters per decimal
// digit, least significant digit first.
// Keywords: abacus, soroban, beads, decimal digits, rods, text picture, draw a number, japanese
// abacus.
// Input: one integer n, 0 <= n <= 2^31-1.
// Output: one line per digit, each ending with a newline: the upper part ("O-|" below 5, "-O|"
// from 5 on), then d mod 5 lower beads 'O', the gap '-', and the other beads.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the digits come off the number by repeated division by 10, each drawn as its rod: the
// upper bead tells d >= 5, and d mod 5 lower beads sit against the bar; 0 is one rod.
// Cost: one line per digit, at most 10 lines.
#include <cstdio>

int n;  // the number to draw

int main() {
    long long N;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &N) != 1) {
        fprintf(stderr, "abacus_rods: expected one integer n\n");
        return 2;
    }
    if (N < 0 || N > 2147483647LL) {
        fprintf(stderr, "abacus_rods: n = %lld is outside 0..2147483647\n", N);
        return 2;
    }
    n = (int)N;
    if (n == 0) {
        printf("O-|-OOOO\n");
        return 0;
    }
    while (n > 0) {
        int d = n % 10;
        printf(d < 5 ? "O-|" : "-O|");
        int m = d % 5;  // lower beads pushed to the bar
        for (int i = 0; i < m; i++) putchar('O');
        putchar('-');
        for (int i = 0; i < 4 - m; i++) putchar('O');
        printf("\n");
        n /= 10;
    }
    return 0;
}
