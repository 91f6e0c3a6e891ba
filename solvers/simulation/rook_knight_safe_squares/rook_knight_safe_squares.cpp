// Rook and knight safe squares: on how many empty squares of a chessboard a second knight can stand
//   so that no piece attacks another, given a rook and a knight.
// Keywords: chess, rook, knight, safe squares, attacks, chessboard, place a knight, no piece
// attacks another, rook and knight.
// Input: the rook's square, then the knight's square, each a word of a letter a..h and a digit
//   1..8 (for example "a1"); the two pieces do not attack each other (different squares, rows and
//   columns, and not a knight's move apart).
// Output: the number of squares with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each of the 64 squares is tried: it must be off the rook's row and column, not the
// knight's square, and not a knight's move from either piece (the first knight never blocks the
// rook).
// Cost: constant (64 squares).
#include <cstdio>
#include <cstdlib>

int rx, ry, kx, ky;  // 0-based column and row of the rook and of the knight
char piece[4];       // one square as read

int abs(int v) {
    return v < 0 ? -v : v;
}

// 1 when the squares (a, b) and (c, d) are a knight's move apart.
static int knightMove(int a, int b, int c, int d) {
    int dc = abs(a - c), dr = abs(b - d);
    return abs(dc - dr) == 1 && dc + dr == 3;
}

// 1 when a new knight may stand on column a, row b.
int ok(int a, int b) {
    if (knightMove(a, b, kx, ky)) return 0;
    if (knightMove(a, b, rx, ry)) return 0;
    // Off the rook's row and column (the first knight never blocks them) and not the knight's square.
    return a != rx && b != ry && !(a == kx && b == ky);
}

// Reads one square into piece and refuses anything but a letter a..h followed by a digit 1..8.
static void readSquare(const char *which) {
    if (scanf("%3s", piece) != 1) {
        fprintf(stderr, "rook_knight_safe_squares: expected the %s square\n", which);
        exit(2);
    }
    if (piece[0] < 'a' || piece[0] > 'h' || piece[1] < '1' || piece[1] > '8' || piece[2] != 0) {
        fprintf(stderr,
                "rook_knight_safe_squares: the %s square is not a letter a..h and a digit "
                "1..8\n",
                which);
        exit(2);
    }
}

int main() {
    readSquare("rook's");
    rx = piece[0] - 'a';
    ry = piece[1] - '1';
    readSquare("knight's");
    kx = piece[0] - 'a';
    ky = piece[1] - '1';
    if (rx == kx || ry == ky || knightMove(rx, ry, kx, ky)) {
        fprintf(stderr, "rook_knight_safe_squares: the rook and the knight attack each other\n");
        return 2;
    }

    int count = 0;
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++) count += ok(a, b);
    printf("%d\n", count);
    return 0;
}
