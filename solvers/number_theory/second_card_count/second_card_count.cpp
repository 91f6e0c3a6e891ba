// Second card count: the first card is worth 10; the rest of the pack holds four cards of each
// value 2..9, four aces (1 or 11) and fifteen cards worth 10. Reads the required total n and
// prints, with no newline, how many cards bring the hand to exactly n: "0", "4" or "15".
// Cost: constant.
#include <cstdio>

int n;  // the instance, as read

int main() {
    if (scanf("%d", &n) != 1) return 0;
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
