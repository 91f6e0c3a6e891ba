// King shortest path: the fewest moves of a chess king between two squares, and the moves.
// Keywords: chess king, chessboard, shortest path, king moves, diagonal moves, king on a
// chessboard, shortest way for a king, chess king moves, Chebyshev distance.
// Input: the start square and then the target square, each a column letter a..h followed by a row
//   number 1..8 (for example "e2"); the start square is normally followed by a line break, but any
//   white space, or none, may separate the two squares.
// Output: the fewest moves, max(|dx|, |dy|), on one line, then the moves one per line: every
//   diagonal move first ("RU", "RD", "LU" or "LD"), then the straight ones ("R", "L", "U" or "D").
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the king needs max(|dx|, |dy|) moves: min(|dx|, |dy|) diagonal ones toward the target,
// then straight ones along the longer difference.
// Cost: at most 7 moves printed.
#include <cstdio>
#include <cstdlib>

char sc, tc;  // column letters of the start and the target
int sr, tr;   // row numbers of the start and the target

// Refuses a square whose letter is outside a..h or whose row, read wide, is outside 1..8.
static void checkSquare(const char *which, int got, char letter, long long row) {
    if (got != 2) {
        fprintf(stderr, "king_shortest_path: expected the %s square, a letter and a row number\n",
                which);
        exit(2);
    }
    if (letter < 'a' || letter > 'h' || row < 1 || row > 8) {
        fprintf(stderr, "king_shortest_path: the %s square is not a letter a..h and a row 1..8\n",
                which);
        exit(2);
    }
}

int main() {
    long long row = 0;  // read wide, so that 4294967297 cannot wrap into range
    int got = scanf("%c%lld\n", &sc, &row);
    checkSquare("start", got, sc, row);
    sr = (int)row;
    got = scanf("%c%lld", &tc, &row);
    checkSquare("target", got, tc, row);
    tr = (int)row;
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
