// Centre one moves: reads a 5x5 matrix of zeros holding a single 1 and prints the least number of
// swaps of neighbouring rows or columns that bring the 1 to the centre cell (2, 2): the Manhattan
// distance from the 1 to the centre.
// Input: 25 integers, row by row. Output: the number of moves and a newline. Cost: constant.
#include <cstdio>
#include <cstdlib>

int matrix[5][5];  // 0-based rows and columns

int main() {
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 5; c++)
            if (scanf("%d", &matrix[r][c]) != 1) matrix[r][c] = 0;
    int i = 2, j = 2;  // stays at the centre when no cell holds 1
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
