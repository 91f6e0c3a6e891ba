// Stripe paint count: reads an 8x8 board of 'W' and 'B' (8 words of 8 characters, one per row)
// painted by whole black rows and columns on a white board, and prints the least number of such
// strokes that produce it, with no newline after it.
// Cost: constant (64 cells).
#include <cstdio>

char board[8][9];  // 8 characters and a terminator per row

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
    for (int i = 0; i < 8; i++)
        if (scanf("%8s", board[i]) != 1) break;
    printf("%d", chess(board));
    return 0;
}
