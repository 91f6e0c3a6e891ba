// Cardiogram drawing: draws the zigzag polyline with segment lengths a1..an (up, down, up, ...)
// as text, one column per unit step: '/' for a rising step, '\' for a falling one.
// Keywords: zigzag, polyline, ASCII art, cardiogram, text picture, slashes, ASCII drawing, draw a
// polyline.
// Input: n, 2 <= n <= 1000, then n lengths, each at least 1, with sum S <= 1000.
// Output: the rows from the highest to the lowest point, each exactly S characters (blank cells
// as spaces, trailing spaces kept) and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each unit step is drawn on a canvas tall enough for any polyline, starting mid-canvas;
// the row changes only between two steps of the same direction. The rows that hold a step are
// printed, top to bottom.
// Cost: O(S) to draw, one pass over the 2005 x 1005 canvas to find and print the rows.
#include <cstdio>
#include <cstdlib>
#include <cstring>

const int ROWS = 2005, COLS = 1005;
const char BLANK = 1;  // marks a cell with no step
int a[1005];           // the segment lengths
char canvas[ROWS][COLS];

int main() {
    long long N;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf(" %lld", &N) != 1) {
        fprintf(stderr, "cardiogram_drawing: expected the number of segments n\n");
        return 2;
    }
    if (N < 2 || N > 1000) {
        fprintf(stderr, "cardiogram_drawing: n = %lld is outside 2..1000\n", N);
        return 2;
    }
    int n = (int)N;
    long long S = 0;  // the number of unit steps, at most 1000
    for (int k = 0; k < n; k++) {
        long long len;
        if (scanf(" %lld", &len) != 1) {
            fprintf(stderr, "cardiogram_drawing: expected %d segment lengths\n", n);
            return 2;
        }
        if (len < 1 || len > 1000 - S) {
            fprintf(stderr,
                    "cardiogram_drawing: length %lld is below 1 or takes the drawing past 1000 "
                    "unit steps\n",
                    len);
            return 2;
        }
        a[k] = (int)len;
        S += a[k];
    }

    memset(canvas, BLANK, sizeof canvas);
    int r = 1003, c = 0;  // the pen starts mid-canvas; the first step lands in column 1
    char prev = 0;        // no previous step yet
    for (int k = 0; k < n; k++)
        for (int s = 0; s < a[k]; s++) {
            c = c + 1;
            char ch;
            if (k % 2 == 0) {
                if (prev == '/') r = r - 1;  // rows change only between steps of one direction
                ch = '/';
            } else {
                if (prev == '\\') r = r + 1;
                ch = '\\';
            }
            canvas[r][c] = ch;
            prev = ch;
        }

    auto used = [](int row) {
        for (int col = 0; col < COLS; col++)
            if (canvas[row][col] != BLANK) return true;
        return false;
    };
    int top = 0, bottom = ROWS - 1;
    while (top < ROWS && !used(top)) top++;
    while (bottom >= 0 && !used(bottom)) bottom--;
    for (int row = top; row <= bottom; row++) {
        for (long long col = 1; col <= S; col++)
            putchar(canvas[row][col] == BLANK ? ' ' : canvas[row][col]);
        printf("\n");
    }
    return 0;
}
