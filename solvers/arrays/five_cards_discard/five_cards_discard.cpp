// Five cards discard: five cards carry positive numbers; at most once, two or three cards with the
// same number may be discarded. Prints the smallest possible sum of the rest and a newline. The
// repeated numbers are found (at most two among five cards) and up to three cards of the one
// with the larger number-times-count are discarded.
// Input: five cards. Cost: constant.
#include <cstdio>

int c[5];  // the cards; a discarded card is overwritten with 0

int main() {
    for (int i = 0; i < 5; i++)
        if (scanf("%d", &c[i]) != 1) break;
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
