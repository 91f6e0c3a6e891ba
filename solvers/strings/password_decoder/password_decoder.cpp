// Password decoder: the eight digits of a password written as 80 binary characters, given the ten digit codes.
// Keywords: binary code, decode a password, digit codes, groups of ten bits, zeros and ones, binary
// password, decode digits, ten-bit codes, 80 characters of 0 and 1, restore password.
// Input: the encoded text, one token of exactly 80 characters '0' and '1', then ten tokens, the codes of the digits 0 .. 9 in order, each exactly 10 characters '0' and '1'.
// Output: the eight digits, no newline; a group that equals no code of 1 .. 9 is decoded as 0.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the text is cut into eight groups of ten; each is compared with the codes of 9 down to 1.
// Cost: 8 groups x at most 9 string comparisons.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char text[88];       // the encoded text
char groups[8][11];  // group j: characters 10j ... 10j + 9 of the text
char codes[10][11];  // slot d: the code of digit d
char answer[9];      // eight digits and the terminator

// Reads one token of exactly `length` characters '0' and '1' into buf (which holds length + 1).
static void readToken(char *buf, int length, const char *what) {
    char format[16];
    snprintf(format, sizeof format, "%%%ds", length);
    if (scanf(format, buf) != 1) {
        fprintf(stderr, "password_decoder: expected %s\n", what);
        exit(2);
    }
    int next = getchar();
    if ((int)strlen(buf) != length || (next != EOF && !isspace(next))) {
        fprintf(stderr, "password_decoder: %s is not %d characters long\n", what, length);
        exit(2);
    }
    if (strspn(buf, "01") != (size_t)length) {
        fprintf(stderr, "password_decoder: %s holds a character other than '0' and '1'\n", what);
        exit(2);
    }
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
    readToken(text, 80, "the encoded text");
    const char *codeNames[10] = {"the code of 0", "the code of 1", "the code of 2", "the code of 3",
                                 "the code of 4", "the code of 5", "the code of 6", "the code of 7",
                                 "the code of 8", "the code of 9"};
    for (int d = 0; d < 10; d++) readToken(codes[d], 10, codeNames[d]);
    separar();
    for (int j = 0; j < 8; j++) answer[j] = comparar(j);
    answer[8] = '\0';
    printf("%s", answer);
    return 0;
}
