// Gem square sums: fills a 2x2 square with four different gems 1..9 so that the row, column and
// diagonal sums equal six given targets, or prints -1.
// Keywords: magic square, 2x2 grid, row and column sums, diagonal sums, gems, lock puzzle, 2x2
// square, lock, row column and diagonal sums.
// Input: six integers "r1 r2 c1 c2 d1 d2"; targets in 1..20 are searched for, and any other
// integer values (however long) answer -1.
// Output: the square on two lines, each ending with a newline, or "-1" with no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a target outside 1..20 cannot be met and answers -1 at once; otherwise every filling of
// the four cells with gems 1..9 (9^4) is tried, and the first with four different gems meeting all
// six sums is printed.
// Cost: 9^4 candidates.
#include <cstdio>

int main() {
    long long target[6];  // read wide, so that 4294967297 cannot wrap into range
    for (int i = 0; i < 6; i++)
        if (scanf("%lld", &target[i]) != 1) {
            fprintf(stderr, "gem_square_sums: expected six integers r1 r2 c1 c2 d1 d2\n");
            return 2;
        }
    for (int i = 0; i < 6; i++)
        if (target[i] < 1 || target[i] > 20) {
            printf("-1");
            return 0;
        }
    int r1 = (int)target[0], r2 = (int)target[1], c1 = (int)target[2], c2 = (int)target[3];
    int d1 = (int)target[4], d2 = (int)target[5];
    for (int p = 1; p <= 9; p++)
        for (int q = 1; q <= 9; q++)
            for (int s = 1; s <= 9; s++)
                for (int t = 1; t <= 9; t++)
                    if (p + q == r1 && s + t == r2 && p + s == c1 && q + t == c2 && p + t == d1 &&
                        q + s == d2 && p != q && p != s && p != t && q != s && q != t && s != t) {
                        printf("%d %d\n%d %d\n", p, q, s, t);
                        return 0;
                    }
    printf("-1");
    return 0;
}
