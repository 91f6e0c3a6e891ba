// Winner by parity of the smaller count: who wins when each move removes one line of each of two
//   directions and the player who cannot move loses; Tovrel moves first, Quenisa second.
// Keywords: game on a grid, sticks, intersection points, parity, two-player game, grid of sticks,
// game, who wins, remove sticks.
// Input: two integers n m, each 1..2147483647.
// Output: "Tovrel" when min(n, m) is odd, "Quenisa" otherwise, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each move takes one line of each direction, so the game lasts exactly min(n, m) moves;
// the first player wins when that count is odd.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int n, m;

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "min_parity_winner: expected two integers n m\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "min_parity_winner: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 2147483647);
    m = readValue("m", 1, 2147483647);
    int k = n < m ? n : m;
    printf(k % 2 != 0 ? "Tovrel" : "Quenisa");
    return 0;
}
