// Alternating rows check: reads an 8x8 board of 'W' and 'B' cells and prints "YES" when cyclic
// shifts of single rows can turn it into a chessboard with a white top-left cell, "NO" otherwise.
// That holds exactly when no row has two equal horizontal neighbours: an alternating row of even
// length shifts into either phase, so every row is fixed on its own.
// Input: 64 cell characters; blanks and line breaks between them are skipped.
// Output: "YES" or "NO" and a newline. Cost: 64 reads and comparisons.
#include <cstdio>

char board[8][9];  // 8 cells per row and a spare byte
int flag;          // set once two neighbours in one row are equal

int main() {
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++) {
            if (scanf(" %c", &board[i][j]) != 1) board[i][j] = 0;
            if (j > 0 && board[i][j] == board[i][j - 1]) flag = 1;
        }
    puts(flag ? "NO" : "YES");
    return 0;
}
