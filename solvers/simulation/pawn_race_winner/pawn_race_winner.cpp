// Pawn race winner: on an 8x8 board, player A moves white pawns 'W' up and moves first, player B
// moves black pawns 'B' down; a pawn moves only onto an empty square and the first pawn to reach
// the far row wins. Each side's fastest pawn with a clear column ahead decides; A wins ties.
// Input: 8 words of 8 characters, row 0 at the top. Output: "A" or "B" and a newline.
// Cost: 64 squares.
#include <cstdio>

char board[8][9];  // row 0 at the top, 8 cells and a terminator per row
// One more than the fewest moves of a free pawn of each side. Both start at 9, above every real
// count (at most 8), so a side without a free pawn never wins on the starting value.
int dA = 9, dB = 9;

int main() {
    for (int r = 0; r < 8; r++)
        if (scanf("%8s", board[r]) != 1) break;
    for (int c = 0; c < 8; c++)
        for (int r = 0; r < 8; r++) {
            if (board[r][c] == 'B') break;
            if (board[r][c] == 'W') {
                if (r + 1 < dA) dA = r + 1;
                break;
            }
        }
    for (int c = 0; c < 8; c++)
        for (int r = 7; r >= 0; r--) {
            if (board[r][c] == 'W') break;
            if (board[r][c] == 'B') {
                if (8 - r < dB) dB = 8 - r;
                break;
            }
        }
    puts(dB >= dA ? "A" : "B");
    return 0;
}
