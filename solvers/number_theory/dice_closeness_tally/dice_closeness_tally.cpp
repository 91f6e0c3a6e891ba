// Dice closeness tally: for two guesses a and b of a die roll, how many of the six faces are
// strictly closer to a, equally close to both, and strictly closer to b.
// Keywords: die roll, dice guessing game, closest guess, six faces, win draw lose count, closer
// guess, die faces, win draw lose, two guesses, dice game.
// Input: two integers a b, 1 <= a <= 6 and 1 <= b <= 6.
// Output: the three counts as "%d %d %d" (a closer, tie, b closer), no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the six faces are tried in turn, each compared by its distance to a and to b.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int a, b;  // the two guesses, as read

// Reads one guess; refuses it when missing, unreadable or outside 1..6. It is read into 64 bits
// so that a number too long for 32 bits cannot wrap into range.
static int readGuess(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "dice_closeness_tally: expected two integers a b\n");
        exit(2);
    }
    if (v < 1 || v > 6) {
        fprintf(stderr, "dice_closeness_tally: %s = %lld is outside 1..6\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    a = readGuess("a");
    b = readGuess("b");
    int first = 0, tie = 0, second = 0;
    for (int i = 1; i <= 6; i++) {
        int da = abs(a - i), db = abs(b - i);
        if (da < db)
            first++;
        else if (da == db)
            tie++;
        else
            second++;
    }
    printf("%d %d %d", first, tie, second);
    return 0;
}
