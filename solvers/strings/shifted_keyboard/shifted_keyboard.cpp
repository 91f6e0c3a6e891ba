// Shifted keyboard: a message typed with both hands moved one key to the side, restored.
// Keywords: keyboard, typing error, shifted hands, qwerty, keyboard layout, decode message, hands
// shifted, wrong keys, qwerty shift, restore typed message, keyboard shift left or right.
// Input: the direction the hands moved, 'R' or 'L' (after any blanks), then the typed message as one token of 1 to 100 characters, each a key of the rows qwertyuiop, asdfghjkl; and zxcvbnm,./ (with 'R', no 'q', which has no key to its left).
// Output: the wanted message, no newline: each key's left neighbour for 'R', its right neighbour for 'L', the rows taken as one sequence; the right neighbour of '/' is the keyboard table's zero byte, printed as it is.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each typed character is found in the keyboard's rows, read as one sequence of 30 keys,
// and replaced by its neighbour on the side opposite to the hands' move; every character is checked
// before anything is printed.
// Cost: a 30-key search per character.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char dir;
char message[104];

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "shifted_keyboard: %s\n", what);
    exit(2);
}

int main() {
    char keyboard[32] = "qwertyuiopasdfghjkl;zxcvbnm,./";
    const int keys = 30;
    if (scanf(" %c", &dir) != 1) refuse("expected the direction 'L' or 'R'");
    if (dir != 'L' && dir != 'R') refuse("the direction is not 'L' or 'R'");
    // The bytes read are counted, so that a NUL byte inside the message is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%103s%n", &from, message, &to) != 1)
        refuse("expected the message after the direction");
    if ((int)strlen(message) != to - from) refuse("the message holds a NUL byte");
    int next = getchar();
    if (strlen(message) > 100 || (next != EOF && !isspace(next)))
        refuse("the message is longer than 100 characters");
    int step = dir == 'R' ? -1 : 1;

    // Every character must be a key, and 'q' has nothing to its left; check all before printing.
    // The right neighbour of '/' is the table's first zero byte, which is printed as it is.
    int where[104];
    for (int m = 0; message[m] != '\0'; m++) {
        int i = 0;
        while (i < keys && keyboard[i] != message[m]) i++;
        if (i == keys || i + step < 0) {
            fprintf(stderr, "shifted_keyboard: '%c' has no key on the wanted side\n", message[m]);
            exit(2);
        }
        where[m] = i + step;
    }
    for (int m = 0; message[m] != '\0'; m++) putchar(keyboard[where[m]]);
    return 0;
}
