// Dice tower uniqueness: whether every hidden face of a tower of standard dice is determined by the
//   top number and two adjacent side faces of each die.
// Keywords: dice, tower of dice, hidden faces, opposite faces sum to 7, cube, opposite faces add to
// seven, stack of dice, dice tower.
// Input: two integers n x, 1 <= n <= 100 dice and the top number 1 <= x <= 6, then n pairs a b,
//   the two visible side faces of each die, each 1..6 and adjacent on a die (a != b, a + b != 7).
// Output: "YES" when every hidden face is determined (no side face shows x or 7 - x), "NO"
//   otherwise, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the hidden faces are all determined exactly when no die shows x or 7 - x on a side; each
// pair of side faces is checked as it is read.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int n, x;

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "dice_tower_uniqueness: expected %s, an integer\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "dice_tower_uniqueness: %s = %lld is outside %lld..%lld\n", name, v, lo,
                hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 100);
    x = readValue("x", 1, 6);
    int y = 7 - x;
    bool failed = false;
    for (int i = 0; i < n; i++) {
        int a = readValue("a side face", 1, 6);
        int b = readValue("a side face", 1, 6);
        if (a == b || a + b == 7) {
            fprintf(stderr,
                    "dice_tower_uniqueness: side faces %d and %d are not adjacent on a die\n", a,
                    b);
            return 2;
        }
        if (a == x || b == x || a == y || b == y) failed = true;
    }
    printf(failed ? "NO" : "YES");
    return 0;
}
