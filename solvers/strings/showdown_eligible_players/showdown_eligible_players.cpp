// Showdown eligible players: how many players at a card table may show their hands.
// Keywords: poker, showdown, all in, folded, card game, player statuses, poker showdown, all-in,
// show cards, card table.
// Input: an integer n, 0 <= n <= 2147483647, then one white-space character (the line break) and n characters, the statuses 'A' (all in), 'I' (in) or 'F' (folded); any other character among them is skipped, not counted.
// Output: the number of players who may show their hands, no newline: 0 with two or more 'I', 1 with exactly one, otherwise the number of 'A'.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the statuses are counted in one pass; two or more 'I' let no one show, one 'I' only that
// player, and otherwise every 'A' may show.
// Cost: one pass over the n + 1 characters after n.
#include <cctype>
#include <cstdio>
#include <cstdlib>

long long n;                       // read wide, so that 4294967297 cannot wrap into range
long long countA, countF, countI;  // 64-bit: n + 1 characters are read, and n may be INT_MAX

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "showdown_eligible_players: %s\n", what);
    exit(2);
}

int main() {
    if (scanf("%lld", &n) != 1) refuse("expected an integer n");
    if (n < 0 || n > 2147483647) {
        fprintf(stderr, "showdown_eligible_players: n = %lld is outside 0..2147483647\n", n);
        exit(2);
    }
    char c;
    // The first character read is the line break after n; the n statuses follow.
    for (long long p = 0; p <= n; p++) {
        if (scanf("%c", &c) != 1) refuse("fewer than n statuses");
        if (p == 0) {
            if (!isspace((unsigned char)c))
                refuse("expected a line break between n and the statuses");
        } else if (c == 'A')
            countA++;
        else if (c == 'F')
            countF++;
        else if (c == 'I')
            countI++;
        // any other character is skipped: it is no player's status
    }
    if (countI >= 2)
        putchar('0');
    else if (countI == 1)
        putchar('1');
    else
        printf("%lld", countA);
    return 0;
}
