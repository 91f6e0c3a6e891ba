// One cell square test: whether repainting at most one cell of a 4x4 grid gives a single-coloured
//   2x2 square.
// Keywords: 4x4 grid, 2x2 square, repaint one cell, black and white cells, IQ test, 2x2 square of
// one colour.
// Input: four lines of four characters, '.' (white) or '#' (black), each row followed by a line
//   break (what follows the last row is not read).
// Output: "YES" when some 2x2 square already has three or four cells of one colour, "NO"
//   otherwise, and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each of the nine 2x2 squares is tried: one repaint at most makes it one colour when three
// of its four cells share a colour.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int grid[4][4];  // 1 for a '.' cell, 2 for a '#' cell
int flag;        // set once a qualifying square is found

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "one_cell_square_test: %s\n", what);
    exit(2);
}

int main() {
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            char c = 0;
            if (scanf("%c", &c) != 1) refuse("expected four rows of four cells");
            if (c != '.' && c != '#') refuse("a row is not four cells '.' or '#'");
            grid[i][j] = c == '.' ? 1 : 2;
        }
        char end = 0;  // the line break between two rows; what follows the last row is not read
        if (i < 3 && (scanf("%c", &end) != 1 || end != '\n'))
            refuse("a row is not four cells followed by a line break");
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
