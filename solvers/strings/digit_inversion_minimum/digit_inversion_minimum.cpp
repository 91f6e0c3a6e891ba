// Digit inversion minimum: the smallest number obtained by inverting some digits d into 9 - d.
// Keywords: invert digits, nine minus digit, minimum number, digit replacement, leading zero,
// replace digit with 9 minus digit, smallest number, flip digits, no leading zero.
// Input: one line holding a positive integer of 1 to 19 digits with no leading zero, and nothing else.
// Output: the number with every digit d > 4 replaced by 9 - d, except a leading 9, as a line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each digit d > 4 becomes the smaller 9 - d, except a leading 9, which would become a
// leading zero; the number is handled as text.
// Cost: one pass over the text.
#include <cstdio>
#include <cstdlib>
#include <cstring>

char number[1024];

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "digit_inversion_minimum: %s\n", what);
    exit(2);
}

int main() {
    // The bytes read are counted, so that a NUL byte in the line is refused rather than taken for
    // its end.
    int got = 0;
    if (scanf("%1023[^\n]%n", number, &got) != 1) refuse("expected a positive integer");
    int next = getchar();
    size_t digits = strlen(number);
    if ((int)digits != got) refuse("the line holds a character other than a digit");
    if (next != EOF && next != '\n') refuse("the number is longer than 19 digits");
    if (strspn(number, "0123456789") != digits)
        refuse("the line holds a character other than a digit");
    if (number[0] == '0') refuse("the number is not positive or has a leading zero");
    // The digits are handled as text, so every number of up to 19 digits is served.
    if (digits > 19) refuse("the number is longer than 19 digits");
    for (int i = 0; number[i] != '\0'; i++) {
        int d = number[i] - '0';
        if (d > 4 && !(d == 9 && i == 0)) number[i] = (char)('9' - d);
    }
    puts(number);
    return 0;
}
