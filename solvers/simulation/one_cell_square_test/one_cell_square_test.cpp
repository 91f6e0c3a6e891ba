// One cell square test: reads a 4x4 grid of white '.' and black '#' cells and prints "YES" when
// repainting at most one cell gives a single-coloured 2x2 square, that is, when some 2x2 square
// already has three or four cells of one colour; "NO" otherwise.
// Input: four lines of four characters. Output: "YES" or "NO" and a newline. Cost: constant.
#include <cstdio>

int grid[4][4];  // 1 for a '.' cell, 2 for any other character
int flag;        // set once a qualifying square is found

int main() {
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            char c = 0;
            if (scanf("%c", &c) != 1) c = 0;
            grid[i][j] = c == '.' ? 1 : 2;
        }
        if (scanf("%*c") != 0) break;  // the line break after the row
    }
    for (int i = 0; i <= 2; i++)
        for (int j = 0; j <= 2; j++) {
            int c = grid[i][j];
            int others[3] = {grid[i][j + 1], grid[i + 1][j], grid[i + 1][j + 1]};
            int same = 0, opposite = 0;
            for (int k = 0; k < 3; k++) {
                if (others[k] == c) same++;
                if (others[k] == 3 - c) opposite++;
            }
            if (same >= 2) flag = 1;      // three or four cells of the top-left colour
            if (opposite == 3) flag = 1;  // the top-left cell is the odd one out
        }
    puts(flag ? "YES" : "NO");
    return 0;
}
