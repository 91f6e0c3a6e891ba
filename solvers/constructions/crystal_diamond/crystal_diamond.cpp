// Crystal diamond: an n x n square with a diamond of D cells touching the middle of every side
// and * elsewhere.
// Keywords: diamond pattern, ASCII art, rhombus, text picture, centred shape, crystal, diamond in a
// matrix, rhombus pattern, D and star characters.
// Input: one odd integer n, 3 <= n <= 101.
// Output: n lines of n characters, each ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: row by row: the run of D widens by two a row down to the middle row and narrows by two
// after it, with stars filling both sides.
// Cost: O(n^2).
#include <cstdio>

static void row(int stars, int ds) {
    for (int i = 0; i < stars; i++) putchar('*');
    for (int i = 0; i < ds; i++) putchar('D');
    for (int i = 0; i < stars; i++) putchar('*');
    putchar('\n');
}

int main() {
    long long v;  // read wide, so that a number too long for 32 bits cannot wrap into range
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "crystal_diamond: expected one integer n\n");
        return 2;
    }
    if (v < 3 || v > 101 || v % 2 == 0) {
        fprintf(stderr, "crystal_diamond: n = %lld is not an odd number in 3..101\n", v);
        return 2;
    }
    int n = (int)v;
    int h = n / 2;
    for (int i = 0; i <= h; i++) row(h - i, 2 * i + 1);
    for (int i = 1; i <= h; i++) row(i, n - 2 * i);
    return 0;
}
