// Card row arrangement: a row of `zero` cards showing 0 and `one` cards showing 1 with no two 0s
// side by side and no three 1s in a row, or -1 when none exists (exactly when zero > one + 1 or
// one > 2 * zero + 2).
// Keywords: binary string, no adjacent zeros, no three ones in a row, arrange cards, 0 and 1 row,
// cards with 0 and 1, no two zeros adjacent, no three ones.
// Input: two integers zero one, each 1..1000000.
// Output: the row of digits and a newline, or "-1" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// A row whose cards cannot be allocated prints the allocation failure message and exits with status 1.
// Method: alternate 0 and 1, or blocks 110, then 10, then a final 11.
// Cost: O(zero + one).
#include <cstdio>
#include <cstdlib>

int zero, one;
char *card;  // zero + one cards, each 0 or 1

// Writes the row as digits and ends the line (a card is 0 or 1, so its digit is '0' + card).
void print(long long len) {
    for (long long i = 0; i < len; i++) putchar('0' + card[i]);
    printf("\n");
}

// Reads one card count in 1..1000000, wide so that a number too long for 32 bits cannot wrap into
// range; refuses a missing, unreadable or out-of-range value (one line on standard error, exit 2).
static int readCount(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "card_row_arrangement: expected two integers zero one\n");
        exit(2);
    }
    if (v < 1 || v > 1000000) {
        fprintf(stderr, "card_row_arrangement: %s = %lld is outside 1..1000000\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    zero = readCount("zero");
    one = readCount("one");
    if (one > 2LL * zero + 2 || zero > (long long)one + 1) {
        printf("-1\n");
        return 0;
    }
    long long len = (long long)zero + one;
    card = (char *)malloc((size_t)len + 1);
    if (card == NULL) {
        printf("未分配成功\n");
        return 1;
    }
    long long c = 0;
    if (zero == one + 1 || zero == one) {
        for (long long i = 0; i < len; i++) card[i] = (char)(i % 2);  // 0101...
    } else if (one == zero + 1) {
        for (int i = 0; i < zero; i++) {
            card[c++] = 0;
            card[c++] = 1;
        }
        card[c++] = 1;
    } else {
        int t = one - zero - 2;  // blocks 1 1 0, then 1 0, then a final 1 1
        for (int i = 0; i < t; i++) {
            card[c++] = 1;
            card[c++] = 1;
            card[c++] = 0;
        }
        for (int i = 0; i < zero - t; i++) {
            card[c++] = 1;
            card[c++] = 0;
        }
        card[c++] = 1;
        card[c++] = 1;
    }
    print(len);
    return 0;
}
