// King shortest path: reads a start and a target square of an 8x8 chessboard (a letter a-h and a
// row 1-8, one square per line) and prints the fewest king moves, max(|dx|, |dy|), on one line,
// then the moves one per line: every diagonal move first ("RU", "RD", "LU" or "LD"), then the
// straight ones ("R", "L", "U" or "D").
// Cost: at most 7 moves printed.
#include <cstdio>

char sc, tc;  // column letters of the start and the target
int sr, tr;   // row numbers of the start and the target

int main() {
    if (scanf("%c%d\n", &sc, &sr) != 2) return 0;
    if (scanf("%c%d", &tc, &tr) != 2) return 0;
    int dx = tc - sc, dy = tr - sr;
    char horiz = dx >= 0 ? 'R' : 'L';
    char vert = dy >= 0 ? 'U' : 'D';
    int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    int hi = ax > ay ? ax : ay, lo = ax < ay ? ax : ay;
    char straight = hi == ax ? horiz : vert;  // on a tie no straight move is left to make

    printf("%d\n", hi);
    for (int i = 0; i < lo; i++) printf("%c%c\n", horiz, vert);
    for (int i = 0; i < hi - lo; i++) printf("%c\n", straight);
    return 0;
}
