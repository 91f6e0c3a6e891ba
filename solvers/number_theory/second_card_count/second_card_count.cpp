// Second card count: how many cards of the remaining pack bring a two-card hand whose first card
// is worth 10 to exactly n points; the pack holds four cards of each value 2..9, four aces (1 or
// 11) and fifteen cards worth 10.
// Keywords: blackjack, twenty-one, card points, second card, playing cards, ace, 21 points.
// Input: one integer n, -2^31 <= n <= 2^31 - 1 (any 32-bit total).
// Output: the count with no newline: "0", "4" or "15".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the second card must be worth n - 10, computed in 64 bits: four cards for each value 2..9
// and for 1 or 11 (the aces), fifteen for 10, none for any other need.
// Cost: constant.
#include <cerrno>
#include <climits>
#include <cstdio>

int n;  // the instance, as read

int main() {
    long long v;  // read into 64 bits so that a number too long for 32 bits cannot wrap into range
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "second_card_count: expected one integer n\n");
        return 2;
    }
    if (v < INT_MIN || v > INT_MAX) {
        fprintf(stderr, "second_card_count: n = %lld is beyond 32 bits\n", v);
        return 2;
    }
    n = (int)v;
    long long a = (long long)n - 10;  // 64-bit: n near the 32-bit minimum would overflow
    if (a <= 0)
        putchar('0');
    else if (a == 1 || a == 11 || (a >= 2 && a <= 9))
        putchar('4');
    else if (a == 10)
        printf("15");
    else
        putchar('0');
    return 0;
}
