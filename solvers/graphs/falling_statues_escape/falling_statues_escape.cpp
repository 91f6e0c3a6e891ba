// Falling statues escape: on an 8x8 board a walker goes from the bottom-left corner to the
// top-right corner; each turn the walker moves (or stays), then every statue falls one row.
// Input: eight rows of '.' and 'S', top row first. Output: "WIN" or "LOSE" on one line.
// Cost: depth-first search over (row, column, turn); statues are gone after eight turns, so the
// search never goes far beyond that depth (at most 7^8 paths).
#include <cstdio>

char board[8][9];  // statues at turn 0; row 0 is the top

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
        if (r - t >= 0 && (board[r - t][c] == 'S' || (r - t - 1 >= 0 && board[r - t - 1][c] == 'S')))
            continue;
        if (dfs(r, c, t + 1)) return 1;
    }
    return 0;
}

int main() {
    for (int i = 0; i < 8; i++)
        if (scanf("%8s", board[i]) != 1) break;
    puts(dfs(7, 0, 0) ? "WIN" : "LOSE");
    return 0;
}
