// Five cards discard: the smallest sum of five numbered cards after discarding, at most once, two
// or three cards with the same number.
// Keywords: cards, discard equal cards, pairs and triples, smallest sum, five numbers, five cards,
// discard two or three equal, minimum sum, cards with numbers.
// Input: five integers c_0..c_4, each 1 <= c_i <= 2147483647.
// Output: the smallest sum with "%lld", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the repeated numbers are found (at most two among five cards) and up to three cards of
// the one with the larger number-times-count are discarded.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int c[5];  // the cards; a discarded card is overwritten with 0

// Reads one card; refuses it when missing, unreadable or not positive. It is read into 64 bits so
// that a number too long for 32 bits cannot wrap into range.
static int readCard() {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "five_cards_discard: expected five integers\n");
        exit(2);
    }
    if (v < 1 || v > 2147483647) {
        fprintf(stderr, "five_cards_discard: card %lld is outside 1..2147483647\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    for (int i = 0; i < 5; i++) c[i] = readCard();
    int slot[2] = {0, 0};  // repeated numbers in order of detection, 0 for none
    int fill = 0;          // the slot being filled
    for (int q = 0; q <= 3; q++) {
        for (int p = q; p <= 3; p++)
            if (c[p + 1] == c[q] && c[q] != slot[0]) slot[fill] = c[q];
        if (slot[0] != 0) fill = 1;
    }
    int count[2] = {0, 0};
    for (int i = 0; i < 5; i++) {
        if (c[i] == slot[0]) count[0]++;
        if (c[i] == slot[1]) count[1]++;
    }
    // number times count in 64 bits: three cards near 2^31 exceed 32 bits
    int chosen = (long long)slot[1] * count[1] >= (long long)slot[0] * count[0] ? slot[1] : slot[0];
    int left = 3;  // cards still to discard
    for (int i = 0; i < 5 && left > 0; i++)
        if (c[i] == chosen) {
            c[i] = 0;
            left--;
        }
    long long sum = 0;  // 64-bit: five cards near 2^31 exceed 32 bits
    for (int i = 0; i < 5; i++) sum += c[i];
    printf("%lld\n", sum);
    return 0;
}
