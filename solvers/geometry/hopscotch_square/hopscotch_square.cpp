// Hopscotch square: the number of the court square strictly containing a stone (x, y). Squares of
// side a are stacked in rows from y = 0: rows 1 and 2 hold one centred square, then odd rows hold
// two side by side and even rows one centred square; numbered bottom up, left to right.
// Input: "a x y". Output: the square's number, or -1 on a border or outside; no newline.
// Cost: constant.
#include <cstdio>

int a, x, y;

int main() {
    if (scanf("%d %d %d", &a, &x, &y) != 3) return 0;
    if (a < 1 || a > 100 || x < -1000000 || x > 1000000 || y < 0 || y > 1000000) { printf("-1"); return 0; }
    if (x <= -a || x >= a) { printf("-1"); return 0; }
    if (y % a == 0) { printf("-1"); return 0; }  // on a horizontal border
    int row = y / a + 1;
    int ax = x < 0 ? -x : x;
    if (row == 1) {
        if (2 * ax < a) printf("1"); else printf("-1");
    } else if (row % 2 == 0) {
        if (2 * ax < a) printf("%d", row + row / 2 - 1); else printf("-1");
    } else {
        if (x == 0) printf("-1");  // the border between the two squares
        else if (x < 0) printf("%d", row + row / 2 - 1);
        else printf("%d", row + row / 2);
    }
    return 0;
}
