// Share of values at least the maximum: the share of the six die values 1..6 that are at least
// max(Y, W), as an irreducible fraction.
// Keywords: die roll, dice probability, chance to win, irreducible fraction, six-sided die, chance
// of winning, roll at least the maximum.
// Input: two integers Y W, 1 <= Y <= 6 and 1 <= W <= 6.
// Output: the fraction as "%d/%d" (numerator, denominator), no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a = 7 - max(Y, W) values out of 6, reduced by the cases a = 6, a divisible by 3, a even.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int Y, W;  // the instance, as read

// Reads one integer of the instance; refuses it when missing, unreadable or outside 1..6. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readValue(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "max_share_fraction: expected two integers Y W\n");
        exit(2);
    }
    if (v < 1 || v > 6) {
        fprintf(stderr, "max_share_fraction: %s = %lld is outside 1..6\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    Y = readValue("Y");
    W = readValue("W");
    int m = Y > W ? Y : W;
    int a = 6 - m + 1;  // values m..6, out of 6
    if (a % 6 == 0)
        printf("1/1");
    else if (a % 3 == 0)
        printf("%d/%d", 1, 6 / a);
    else if (a % 2 == 0)
        printf("%d/%d", a / 2, 3);
    else
        printf("%d/%d", a, 6);
    return 0;
}
