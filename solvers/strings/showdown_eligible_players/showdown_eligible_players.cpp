// Showdown eligible players: reads n and a line of n statuses 'A' (all in), 'I' (in) and 'F'
// (folded), and prints with no newline how many players may show their hands: '0' with two or
// more 'I', '1' with exactly one, otherwise the number of 'A'.
// Cost: one pass over the n + 1 characters after n.
#include <cstdio>

int n;
long long countA, countF, countI;  // 64-bit: n + 1 characters are read, and n may be INT_MAX

int main() {
    if (scanf("%d", &n) != 1) return 0;
    char c;
    // The first character read is the line break after n; other characters are ignored.
    for (long long p = 0; p <= n; p++) {
        if (scanf("%c", &c) != 1) break;
        if (c == 'A') countA++;
        else if (c == 'F') countF++;
        else if (c == 'I') countI++;
    }
    if (countI >= 2)
        putchar('0');
    else if (countI == 1)
        putchar('1');
    else
        printf("%lld", countA);
    return 0;
}
