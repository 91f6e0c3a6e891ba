// Alternating rows check: whether cyclic shifts of single rows can turn an 8x8 board into a
//   chessboard with a white top-left cell.
// Keywords: chessboard, cyclic shift, rows, alternating colours, 8x8 board, chessboard from rows,
// shift rows cyclically, alternating black and white, proper chessboard, 8 by 8.
// Input: 64 cells, 'W' (white) or 'B' (black), row by row; blanks and line breaks between them are
//   skipped.
// Output: "YES" or "NO" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the board qualifies exactly when no row has two equal horizontal neighbours: an
//   alternating row of even length shifts into either phase, so every row is fixed on its own.
// Cost: 64 reads and comparisons.
#include <cstdio>
#include <cstdlib>

char board[8][9];  // 8 cells per row and a spare byte
int flag;          // set once two neighbours in one row are equal

int main() {
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++) {
            if (scanf(" %c", &board[i][j]) != 1) {
                fprintf(stderr, "alternating_rows_check: expected 64 cells, W or B\n");
                return 2;
            }
            if (board[i][j] != 'W' && board[i][j] != 'B') {
                fprintf(stderr, "alternating_rows_check: a cell is neither W nor B\n");
                return 2;
            }
            if (j > 0 && board[i][j] == board[i][j - 1]) flag = 1;
        }
    puts(flag ? "NO" : "YES");
    return 0;
}
