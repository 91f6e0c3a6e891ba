// Hopscotch square: the number of the court square strictly containing a stone (x, y).
// Keywords: hopscotch, court, stone, squares in rows, point in square, which square, classics game.
// Input: three integers "a x y"; 1 <= a <= 100, -1000000 <= x <= 1000000 and 0 <= y <= 1000000
// place a stone, and any other integer values (however long) answer -1.
// Output: the square's number, or -1 on a border, outside the court or out of range; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: squares of side a are stacked in rows from y = 0: rows 1 and 2 hold one centred square,
// then odd rows hold two side by side and even rows one centred square; numbered bottom up, left
// to right.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int a, x, y;

int main() {
    long long A, X, Y;  // read wide, so that 4294967297 cannot wrap into range
    errno = 0;          // "%lld" saturates a number past 64 bits and reports it with ERANGE
    if (scanf("%lld%lld%lld", &A, &X, &Y) != 3) {
        fprintf(stderr, "hopscotch_square: expected three integers a x y\n");
        return 2;
    }
    if (errno == ERANGE || A < 1 || A > 100 || X < -1000000 || X > 1000000 || Y < 0 ||
        Y > 1000000) {
        printf("-1");
        return 0;
    }
    a = (int)A;
    x = (int)X;
    y = (int)Y;
    if (x <= -a || x >= a) {
        printf("-1");
        return 0;
    }
    if (y % a == 0) {
        printf("-1");
        return 0;
    }  // on a horizontal border
    int row = y / a + 1;
    int ax = x < 0 ? -x : x;
    if (row == 1) {
        if (2 * ax < a)
            printf("1");
        else
            printf("-1");
    } else if (row % 2 == 0) {
        if (2 * ax < a)
            printf("%d", row + row / 2 - 1);
        else
            printf("-1");
    } else {
        if (x == 0)
            printf("-1");  // the border between the two squares
        else if (x < 0)
            printf("%d", row + row / 2 - 1);
        else
            printf("%d", row + row / 2);
    }
    return 0;
}
