// Keypad symmetry: reads a 3x3 keypad as three lines of 'X' (pressed) and '.' (not pressed) and
// prints "YES" when the pressed keys are symmetric about the central key, "NO" otherwise, with no
// newline after the answer.
// Cost: constant.
#include <cstdio>

char cell[9];  // the keys in reading order

int main() {
    for (int k = 0; k < 9; k++)
        if (scanf("\n%c", &cell[k]) != 1) break;
    // Point reflection through the centre maps cell k to cell 8 - k; cell 4 maps to itself.
    int sym = cell[0] == cell[8] && cell[1] == cell[7] && cell[2] == cell[6] && cell[3] == cell[5];
    printf(sym ? "YES" : "NO");
    return 0;
}
