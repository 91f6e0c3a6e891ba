// Stripe paint count: the fewest strokes, each painting a whole row or column black, that produce a
//   given 8x8 board from a white one.
// Keywords: painting rows and columns, strokes, 8x8 board, black and white squares, chessboard,
// paint rows and columns, minimum strokes, black stripes.
// Input: 8 words of 8 characters 'W' (white) or 'B' (black), one per row, such that every black
//   square lies in an all-black row or an all-black column (the board is made of strokes).
// Output: the number of strokes with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every all-black row and column is a stroke; an all-black board needs only its 8 rows.
// Cost: constant (64 cells).
#include <cstdio>
#include <cstdlib>
#include <cstring>

char board[8][9];  // 8 characters and a terminator per row

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "stripe_paint_count: %s\n", what);
    exit(2);
}

// Every all-black row and column is a stroke; an all-black board needs only its 8 rows.
int chess(char b[8][9]) {
    int rows = 0, cols = 0;
    for (int i = 0; i < 8; i++) {
        if (b[i][0] != 'B') continue;
        int white = 0;
        for (int j = 0; j < 8; j++)
            if (b[i][j] == 'W') white = 1;
        if (!white) rows++;
    }
    for (int j = 0; j < 8; j++) {
        if (b[0][j] != 'B') continue;
        int white = 0;
        for (int i = 0; i < 8; i++)
            if (b[i][j] == 'W') white = 1;
        if (!white) cols++;
    }
    if (cols > 7) return rows;
    return rows + cols;
}

int main() {
    for (int i = 0; i < 8; i++) {
        char word[12];  // room to see that a word is longer than 8
        if (scanf("%11s", word) != 1) refuse("expected 8 rows of 8 characters W or B");
        if (strlen(word) != 8 || strspn(word, "WB") != 8)
            refuse("a row is not 8 characters W or B");
        memcpy(board[i], word, 9);
    }
    // A black square outside every all-black row and column was not painted by a stroke.
    bool fullRow[8], fullCol[8];
    for (int i = 0; i < 8; i++) {
        fullRow[i] = fullCol[i] = true;
        for (int j = 0; j < 8; j++) {
            if (board[i][j] != 'B') fullRow[i] = false;
            if (board[j][i] != 'B') fullCol[i] = false;
        }
    }
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++)
            if (board[i][j] == 'B' && !fullRow[i] && !fullCol[j])
                refuse(
                    "a black square lies in no all-black row or column, so no strokes make the "
                    "board");
    printf("%d", chess(board));
    return 0;
}
