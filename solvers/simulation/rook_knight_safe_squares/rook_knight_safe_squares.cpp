// Rook and knight safe squares: reads the squares of a rook and a knight (words like "a1") that do
// not attack each other on an 8x8 board and prints, with "%d\n", how many empty squares take a
// second knight so that no piece attacks another.
// Cost: constant (64 squares).
#include <cstdio>

int rx, ry, kx, ky;  // 0-based column and row of the rook and of the knight
char piece[4];       // one square as read

int abs(int v) { return v < 0 ? -v : v; }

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

int main() {
    if (scanf("%3s", piece) != 1) return 0;
    rx = piece[0] - 'a';
    ry = piece[1] - '1';
    if (scanf("%3s", piece) != 1) return 0;
    kx = piece[0] - 'a';
    ky = piece[1] - '1';

    int count = 0;
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 8; b++) count += ok(a, b);
    printf("%d\n", count);
    return 0;
}
