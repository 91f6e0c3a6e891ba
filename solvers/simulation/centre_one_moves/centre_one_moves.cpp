// Centre one moves: the fewest swaps of neighbouring rows or columns that bring the single 1 of a
//   5x5 matrix to its centre.
// Keywords: matrix, beautiful matrix, swapping rows and columns, Manhattan distance, 5x5 grid, 5x5
// matrix, move the one to the centre, swap neighbouring rows and columns.
// Input: 25 integers row by row, each 0 or 1, exactly one of them 1.
// Output: the number of moves, the Manhattan distance from the 1 to the centre, with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the cell of the 1 is found, and its Manhattan distance to the centre (2, 2) is the
// answer: each move shifts it one row or one column.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int matrix[5][5];  // 0-based rows and columns

int main() {
    int ones = 0;
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 5; c++) {
            long long v;  // read wide, so that 4294967297 cannot wrap to 1
            if (scanf("%lld", &v) != 1) {
                fprintf(stderr, "centre_one_moves: expected 25 integers\n");
                return 2;
            }
            if (v != 0 && v != 1) {
                fprintf(stderr, "centre_one_moves: the value %lld is neither 0 nor 1\n", v);
                return 2;
            }
            matrix[r][c] = (int)v;
            ones += (int)v;
        }
    if (ones != 1) {
        fprintf(stderr, "centre_one_moves: the matrix holds %d ones instead of exactly one\n",
                ones);
        return 2;
    }
    int i = 2, j = 2;
    int found = 0;
    for (int r = 0; r < 5 && !found; r++)
        for (int c = 0; c < 5; c++)
            if (matrix[r][c] == 1) {
                i = r;
                j = c;
                found = 1;
                break;
            }
    printf("%d\n", abs(i - 2) + abs(j - 2));
    return 0;
}
