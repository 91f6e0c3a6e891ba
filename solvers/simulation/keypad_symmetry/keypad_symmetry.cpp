// Keypad symmetry: whether the pressed keys of a 3x3 keypad are symmetric about the central key.
// Keywords: keypad, point symmetry, central symmetry, pressed keys, 3x3 grid, password pattern, 3x3
// keypad, password keys, symmetric about the centre.
// Input: nine characters, 'X' (pressed) or '.' (not pressed), row by row; white space between
//   them (the line breaks) is skipped.
// Output: "YES" when the pressed keys are symmetric about the centre, "NO" otherwise, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: reflection through the centre takes key k to key 8 - k in reading order, so the four
// pairs (0, 8), (1, 7), (2, 6) and (3, 5) are compared.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

char cell[9];  // the keys in reading order

int main() {
    for (int k = 0; k < 9; k++) {
        if (scanf("\n%c", &cell[k]) != 1) {
            fprintf(stderr, "keypad_symmetry: expected nine keys, X or .\n");
            return 2;
        }
        if (cell[k] != 'X' && cell[k] != '.') {
            fprintf(stderr, "keypad_symmetry: a key is neither X nor .\n");
            return 2;
        }
    }
    // Point reflection through the centre maps cell k to cell 8 - k; cell 4 maps to itself.
    int sym = cell[0] == cell[8] && cell[1] == cell[7] && cell[2] == cell[6] && cell[3] == cell[5];
    printf(sym ? "YES" : "NO");
    return 0;
}
