// Coin toss outcomes: the first player tossed x coins and scored at least a heads, the second y
// coins and at least b heads, and the first won; lists every score pair (c, d), c > d.
// Keywords: coin tossing, heads, game outcomes, score pairs, enumeration, possible outcomes, scores
// of two players, first player won.
// Input: four integers "x y a b", 1 <= a <= x <= 100, 1 <= b <= y <= 100.
// Output: the count and a newline, then the pairs "c d" one per line, by c and then d, increasing,
// each line ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every pair c in a..x, d in b..y is tried; the pairs with c > d are counted, then listed
// by c and then d, increasing.
// Cost: O(x * y).
#include <cstdio>
#include <cstdlib>

int x, y, a, b;

// Reads one integer into a 64-bit value and refuses it outside lo..hi.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "coin_toss_outcomes: expected four integers x y a b, %s missing\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "coin_toss_outcomes: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    x = readInt("x", 1, 100);
    y = readInt("y", 1, 100);
    a = readInt("a", 1, x);
    b = readInt("b", 1, y);
    int count = 0;
    for (int d = b; d <= y; d++)
        for (int c = a; c <= x; c++)
            if (d < c) count++;
    printf("%d\n", count);
    for (int c = a; c <= x; c++)
        for (int d = b; d <= y; d++)
            if (d < c) printf("%d %d\n", c, d);
    return 0;
}
