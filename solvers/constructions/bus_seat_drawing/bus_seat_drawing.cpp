// Bus seat drawing: a 34-seat bus seen from above (4 rows by 11 columns, the third row with a seat
// only in the first column) with k passengers seated column by column from the left, each column
// from the top down.
// Keywords: seating chart, bus seats, passengers, ASCII drawing, occupied seats, draw the bus,
// passengers seated, seat map, ASCII bus.
// Input: one integer k, 0 <= k <= 34.
// Output: six lines, the last without a newline: the bus outline with "O" for a taken seat, "#" for
// a free one.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a 4 x 11 seat grid is filled column by column, each from the top down, passing over the
// missing seats of the third row, then printed inside the fixed outline.
// Cost: constant.
#include <cstdio>

char seat[4][150];  // '#' empty seat, 'O' taken, '.' no seat

int main() {
    long long k;  // read wide, so that a number too long for 32 bits cannot wrap into range
    if (scanf("%lld", &k) != 1) {
        fprintf(stderr, "bus_seat_drawing: expected one integer k\n");
        return 2;
    }
    if (k < 0 || k > 34) {
        fprintf(stderr, "bus_seat_drawing: k = %lld is outside 0..34\n", k);
        return 2;
    }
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
