// Pawn race winner: which player wins a race of pawns to the far row of a chessboard, player A
//   moving white pawns up and moving first, player B moving black pawns down.
// Keywords: chess, pawns, race to promotion, 8x8 board, game winner, race to the last row, chess
// pawn game, who wins, white and black pawns.
// Input: 8 words of 8 characters 'W' (white pawn), 'B' (black pawn) or '.' (empty), one per row,
//   row 0 at the top; no 'W' in the top row and no 'B' in the bottom row.
// Output: "A" or "B" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each side's fastest pawn with a clear column ahead decides; A wins ties.
// Cost: 64 squares.
#include <cstdio>
#include <cstdlib>
#include <cstring>

char board[8][9];  // row 0 at the top, 8 cells and a terminator per row
// One more than the fewest moves of a free pawn of each side. Both start at 9, above every real
// count (at most 8), so a side without a free pawn never wins on the starting value.
int dA = 9, dB = 9;

int main() {
    for (int r = 0; r < 8; r++) {
        char word[12];  // room to see that a word is longer than 8
        if (scanf("%11s", word) != 1 || strlen(word) != 8 || strspn(word, "WB.") != 8) {
            fprintf(stderr, "pawn_race_winner: expected 8 rows of 8 characters W, B or .\n");
            return 2;
        }
        memcpy(board[r], word, 9);
    }
    if (strchr(board[0], 'W') != NULL || strchr(board[7], 'B') != NULL) {
        fprintf(
            stderr,
            "pawn_race_winner: a white pawn in the top row or a black pawn in the bottom row\n");
        return 2;
    }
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
