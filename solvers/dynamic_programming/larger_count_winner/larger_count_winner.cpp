// Winner by the larger count: who wins when each player removes 1..k1 (first) or 1..k2 (second)
//   objects from their own pile of a or b, and whoever cannot move loses.
// Keywords: piles, balls, two-player game, taking objects, game winner, two piles, take 1 to k, who
// wins, game with piles.
// Input: four integers a b k1 k2, each 1..2147483647.
// Output: "First" when a > b (taking one at a time is best), "Second" otherwise, and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: taking one object a move lasts longest, so the player with the larger pile wins: a > b
// answers First; k1 and k2 do not matter.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int a, b, k1, k2;

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "larger_count_winner: expected four integers a b k1 k2\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "larger_count_winner: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    a = readValue("a", 1, 2147483647);
    b = readValue("b", 1, 2147483647);
    k1 = readValue("k1", 1, 2147483647);
    k2 = readValue("k2", 1, 2147483647);
    puts(b < a ? "First" : "Second");
    return 0;
}
