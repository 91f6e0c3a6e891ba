// First player wins when one disc fits: who wins a game of placing discs of radius r in turn in an
//   a x b rectangle, the player who cannot move losing.
// Keywords: disc placing game, coins on a table, symmetry strategy, mirroring, two-player game,
// first player wins, game on a rectangle, symmetric strategy.
// Input: three integers a b r, 1 <= a, b <= 2147483647 and 1 <= r <= 1073741823 (so that 2r stays
//   within 32 bits).
// Output: "First" when one disc fits (2r at most the shorter side: the first player takes the
//   centre and mirrors), "Second" otherwise, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the first player wins exactly when one disc fits, that is 2r <= min(a, b): the first disc
// goes in the centre and every later move mirrors the opponent's through it.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int a, b, r;

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "fit_first_player: expected three integers a b r\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "fit_first_player: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    a = readValue("a", 1, 2147483647);
    b = readValue("b", 1, 2147483647);
    r = readValue("r", 1, 1073741823);
    int m = a < b ? a : b;
    printf(m < 2LL * r ? "Second" : "First");
    return 0;
}
