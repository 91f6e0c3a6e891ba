// Abacus rods: reads a non-negative integer n ("%d") and draws it on an abacus, one line of
// eight characters per decimal digit, least significant digit first: the upper part ("O-|"
// below 5, "-O|" from 5 on), then d mod 5 lower beads 'O', the gap '-', and the other beads.
// Cost: one line per digit, at most 10 lines.
#include <cstdio>

int n;  // the number to draw

int main() {
    if (scanf("%d", &n) != 1) return 0;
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
