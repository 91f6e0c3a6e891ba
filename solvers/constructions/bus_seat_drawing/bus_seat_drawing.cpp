// Bus seat drawing: a 34-seat bus seen from above (4 rows by 11 columns, the third row with a seat
// only in the first column) with k passengers (0..34) seated column by column from the left,
// each column from the top down. Input: k. Output: six lines, the last without a newline.
// Cost: constant.
#include <cstdio>

char seat[4][150];  // '#' empty seat, 'O' taken, '.' no seat

int main() {
    int k;
    if (scanf("%d", &k) != 1) return 0;
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 11; c++) seat[r][c] = (r == 2 && c > 0) ? '.' : '#';
    int seated = 0;
    for (int c = 0; c < 11 && seated < k; c++)
        for (int r = 0; r < 4 && seated < k; r++) {
            if (r == 2 && c > 0) continue;  // the third row has a seat only in the first column
            seat[r][c] = 'O';
            seated++;
        }
    const char *ending[4] = {"|D|)", "|.|", "..|", "|.|)"};
    printf("+------------------------+\n");
    for (int r = 0; r < 4; r++) {
        putchar('|');
        for (int c = 0; c < 11; c++) printf("%c.", seat[r][c]);
        printf("%s\n", ending[r]);
    }
    printf("+------------------------+");
    return 0;
}
