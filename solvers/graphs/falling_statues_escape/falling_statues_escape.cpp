// Falling statues escape: whether a walker crosses an 8x8 board corner to corner while statues fall.
// Keywords: falling statues, board game, escape, depth-first search, chess board, Anna and Maria,
// statues, 8x8 board, reach the corner, chess board game.
// Input: eight rows, top row first, each one token of exactly 8 characters '.' (empty) or 'S' (statue).
// Output: "WIN" when the walker can go from the bottom-left to the top-right corner, moving (or staying) before every statue falls one row, otherwise "LOSE", as a line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a depth-first search over (row, column, turn) from the bottom-left corner, trying the
// seven moves (staying included) into cells that no statue holds now or falls into next; a statue
// that starts in row s stands in row s + t at turn t.
// Cost: depth-first search over (row, column, turn); statues are gone after eight turns, so the
// search never goes far beyond that depth (at most 7^8 paths).
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char board[8][9];  // statues at turn 0; row 0 is the top

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "falling_statues_escape: %s\n", what);
    exit(2);
}

// Walker moves in the order tried: up, up-right, right, down-right, left, up-left, stay.
const int di[7] = {-1, -1, 0, 1, 0, -1, 0};
const int dj[7] = {0, 1, 1, 1, -1, -1, 0};

// 1 when the walker at (row, col) after t turns can still reach the top-right corner.
int dfs(int row, int col, int t) {
    if (row == 0 && col == 7) return 1;
    for (int k = 0; k < 7; k++) {
        int r = row + di[k], c = col + dj[k];
        if (r < 0 || r > 7 || c < 0 || c > 7) continue;
        // A statue from row s stands in row s + t now and row s + t + 1 after it falls.
        if (r - t >= 0 &&
            (board[r - t][c] == 'S' || (r - t - 1 >= 0 && board[r - t - 1][c] == 'S')))
            continue;
        if (dfs(r, c, t + 1)) return 1;
    }
    return 0;
}

int main() {
    for (int i = 0; i < 8; i++) {
        if (scanf("%8s", board[i]) != 1) refuse("expected eight rows");
        int next = getchar();
        if (strlen(board[i]) != 8 || (next != EOF && !isspace(next)))
            refuse("a row does not hold exactly 8 cells");
        if (strspn(board[i], ".S") != 8) refuse("a cell is not '.' or 'S'");
    }
    puts(dfs(7, 0, 0) ? "WIN" : "LOSE");
    return 0;
}
