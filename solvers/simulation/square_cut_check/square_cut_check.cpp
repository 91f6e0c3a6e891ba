// Square cut check: whether a square board with one marked cell can be cut along grid lines into
//   two congruent halves by a broken line that avoids the marked cell.
// Keywords: square board, cutting into two equal parts, congruent halves, marked cell, grid lines,
// cut a square, two equal parts, 2n x 2n board, congruent pieces.
// Input: three integers s x y: the even side 2 <= s <= 2147483646, and the row 1 <= x <= s and
//   column 1 <= y <= s of the marked cell.
// Output: "YES" when the marked cell is not one of the four central cells, "NO" otherwise, no
//   newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a cut through the centre that avoids the marked cell exists exactly when that cell is not
// one of the four central cells (rows and columns s/2 and s/2 + 1), which is checked directly.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int s, x, y;

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "square_cut_check: expected three integers s x y\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "square_cut_check: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    s = readValue("s", 2, 2147483646);
    if (s % 2 != 0) {
        fprintf(stderr, "square_cut_check: the side s = %d is not even\n", s);
        return 2;
    }
    x = readValue("x", 1, s);
    y = readValue("y", 1, s);
    int h = s / 2;  // the central rows and columns are h and h + 1
    if ((x != h && x != h + 1) || (y != h && y != h + 1))
        printf("YES");
    else
        printf("NO");
    return 0;
}
