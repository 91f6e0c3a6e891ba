// Password decoder: reads an 80-character text of '0' and '1' and then the ten 10-character
// codes of the digits 0 ... 9, cuts the text into eight groups of ten and prints the digit whose
// code equals each group: eight digits, no newline.
// Cost: 8 groups x at most 9 string comparisons.
#include <cctype>
#include <cstdio>
#include <cstring>

char text[88];        // the encoded text
char groups[8][11];   // group j: characters 10j ... 10j + 9 of the text
char codes[10][11];   // slot d: the code of digit d
char answer[9];       // eight digits and the terminator

// Reads one token into buf with the given width; 0 when the token is longer than that.
static int readToken(char *buf, const char *format) {
    if (scanf(format, buf) != 1) return 1;  // missing input leaves the slot empty
    int next = getchar();
    return next == EOF || isspace(next);
}

static void separar() {
    for (int j = 0; j < 8; j++) {
        memcpy(groups[j], text + 10 * j, 10);
        groups[j][10] = '\0';
    }
}

// The digit whose code equals group j; codes are tried from 9 down to 1, and '0' is left
// when none of them matches.
static char comparar(int j) {
    for (int d = 9; d >= 1; d--)
        if (strcmp(groups[j], codes[d]) == 0) return (char)('0' + d);
    return '0';
}

int main() {
    if (!readToken(text, "%87s")) {
        fprintf(stderr, "the encoded text is longer than 87 characters\n");
        return 2;
    }
    for (int d = 0; d < 10; d++)
        if (!readToken(codes[d], "%10s")) {
            fprintf(stderr, "the code of digit %d is longer than 10 characters\n", d);
            return 2;
        }
    separar();
    for (int j = 0; j < 8; j++) answer[j] = comparar(j);
    answer[8] = '\0';
    printf("%s", answer);
    return 0;
}
