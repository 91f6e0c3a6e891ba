// Card colour reduction: which colours the last card can have when pairs of cards are merged.
// Keywords: card colours, red green blue, merging cards, last remaining card, reduction game, final
// card colour, combine two cards, red green blue cards, possible last colours.
// Input: an integer n, 1 <= n <= 2147483647, then the n cards as one token of exactly n letters, each 'R', 'G' or 'B'.
// Output: the possible colours of the last card in the order B, G, R ("BGR", "GR", "BR", "BG" or one letter), no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: two cards of different colours merge into the third colour, two of one colour into
// that colour; the answer depends only on which colours are present and whether each count is 1.
// Cost: one pass over the cards, constant memory.
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

long long n;  // read wide, so that 4294967297 cannot wrap into range
int red, green, blue;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "card_color_reduction: %s\n", what);
    exit(2);
}

int main() {
    if (scanf("%lld", &n) != 1) refuse("expected an integer n");
    if (n < 1 || n > INT_MAX) {
        fprintf(stderr, "card_color_reduction: n = %lld is outside 1..2147483647\n", n);
        exit(2);
    }
    // The cards are one token; they are counted as they are read, so nothing is allocated from n.
    int c = getchar();
    while (c != EOF && isspace(c)) c = getchar();
    long long read = 0;
    for (; c != EOF && !isspace(c); c = getchar()) {
        if (read == n) refuse("more than n cards");
        if (c == 'R')
            red++;
        else if (c == 'G')
            green++;
        else if (c == 'B')
            blue++;
        else
            refuse("a card is not 'R', 'G' or 'B'");
        read++;
    }
    if (read < n) refuse("fewer than n cards");

    int present = (red > 0) + (green > 0) + (blue > 0);
    if (present == 3) {
        printf("BGR");
    } else if (present == 1) {
        printf(red ? "R" : green ? "G" : "B");
    } else if (present == 2) {
        // Counts in B, G, R order; the absent colour has count 0.
        const char colour[3] = {'B', 'G', 'R'};
        int cnt[3] = {blue, green, red};
        bool show[3] = {false, false, false};
        int x = -1, y = -1, z = -1;  // the two present colours and the missing one
        for (int c = 0; c < 3; c++) {
            if (cnt[c] == 0)
                z = c;
            else if (x < 0)
                x = c;
            else
                y = c;
        }
        if (cnt[x] >= 2 && cnt[y] >= 2) {
            show[0] = show[1] = show[2] = true;
        } else if (cnt[x] == 1 && cnt[y] == 1) {
            show[z] = true;
        } else if (cnt[x] == 1) {
            show[x] = show[z] = true;  // the single card's colour and the missing one
        } else {
            show[y] = show[z] = true;
        }
        for (int c = 0; c < 3; c++)
            if (show[c]) putchar(colour[c]);
    }
    return 0;
}
