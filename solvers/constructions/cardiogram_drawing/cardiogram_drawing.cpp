// Cardiogram drawing: draws the zigzag polyline with segment lengths a1..an (up, down, up, ...)
// as text, one column per unit step: '/' for a rising step, '\' for a falling one.
// Input: n (2 <= n <= 1000), then n lengths >= 1 with sum S <= 1000.
// Output: the rows from the highest to the lowest point, each exactly S characters (blank cells
// as spaces, trailing spaces kept) and a newline.
// More than 1005 lengths, or more than 1000 unit steps, gets one line on stderr and exit status 2.
// Cost: O(S) to draw, one pass over the 2005 x 1005 canvas to find and print the rows.
#include <cstdio>
#include <cstring>

const int ROWS = 2005, COLS = 1005;
const char BLANK = 1;  // marks a cell with no step
int a[1005];           // the segment lengths
char canvas[ROWS][COLS];

int main() {
    int n;
    if (scanf(" %d", &n) != 1) return 0;
    if (n < 0 || n > 1005) {
        fprintf(stderr, "n = %d is outside 0..1005\n", n);
        return 2;
    }
    long long S = 0, steps = 0;  // 64-bit: no sum of the read lengths can overflow
    for (int k = 0; k < n; k++) {
        if (scanf(" %d", &a[k]) != 1) { n = k; break; }
        S += a[k];
        if (a[k] > 0) steps += a[k];
        if (steps > 1000) {
            fprintf(stderr, "more than 1000 unit steps\n");
            return 2;
        }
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
    // A drawing with no steps has no rows (top passes bottom).
    for (int row = top; row <= bottom; row++) {
        for (long long col = 1; col <= S; col++) putchar(canvas[row][col] == BLANK ? ' ' : canvas[row][col]);
        printf("\n");
    }
    return 0;
}
