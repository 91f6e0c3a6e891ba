// Card colour reduction: reads n and n cards 'R', 'G', 'B' as one token. Two cards of different
// colours may be replaced by one of the third colour, two of one colour by one of that colour;
// prints every colour the last card can have, in the order B, G, R, with no newline.
// Cost: one pass over the cards.
#include <cctype>
#include <cstdio>
#include <cstdlib>

int n;
char *cards;  // sized from n
int red, green, blue;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 1) {
        fprintf(stderr, "n = %d is below 1\n", n);
        return 2;
    }
    cards = (char *)calloc((size_t)n + 1, 1);
    if (cards == nullptr) {
        fprintf(stderr, "no memory for %d cards\n", n);
        return 2;
    }
    char format[16];
    snprintf(format, sizeof format, "%%%ds", n);  // the field width keeps the token within n
    if (scanf(format, cards) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "more than n = %d cards\n", n);
        return 2;
    }

    for (int i = 0; i < n; i++) {
        if (cards[i] == 'R') red++;
        else if (cards[i] == 'G') green++;
        else if (cards[i] == 'B') blue++;
    }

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
            if (cnt[c] == 0) z = c;
            else if (x < 0) x = c;
            else y = c;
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
