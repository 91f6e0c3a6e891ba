// Adjacent stone removal: fewest stones to take from a row so that no two neighbours share a colour.
// Keywords: stones on a table, neighbouring colours, adjacent duplicates, red green blue, remove
// stones, no two adjacent equal, remove duplicates next to each other, RGB string, minimum
// removals.
// Input: an integer n, 1 <= n <= 999, then one white-space character (the line break) and the n stones, each 'R', 'G' or 'B'.
// Output: the number of neighbour pairs of equal colour with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one stone must go for every neighbouring pair of equal colour, so those pairs are counted
// in one pass.
// Cost: one pass over the row.
#include <cctype>
#include <cstdio>
#include <cstdlib>

int n;
char stones[1000];  // stones[0] takes the line break after n; the stones are at 1 ... n
int count;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "adjacent_stone_removal: %s\n", what);
    exit(2);
}

int main() {
    long long wideN;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wideN) != 1) refuse("expected an integer n");
    if (wideN < 1 || wideN > 999) {
        fprintf(stderr, "adjacent_stone_removal: n = %lld is outside 1..999\n", wideN);
        exit(2);
    }
    n = (int)wideN;
    for (int p = 0; p <= n; p++)
        if (scanf("%c", &stones[p]) != 1) refuse("fewer than n stones");
    if (!isspace((unsigned char)stones[0]))
        refuse("expected a line break between n and the stones");
    for (int p = 1; p <= n; p++)
        if (stones[p] != 'R' && stones[p] != 'G' && stones[p] != 'B')
            refuse("a stone is not 'R', 'G' or 'B'");
    for (int p = 1; p <= n - 1; p++)
        if (stones[p] == stones[p + 1]) count++;
    printf("%d\n", count);
    return 0;
}
