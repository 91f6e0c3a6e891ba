// Digit inversion minimum: reads a positive integer (the rest of the line, at most 1023
// characters; valid numbers have at most 19 digits) and replaces every digit d > 4 by 9 - d,
// except a leading 9, giving the smallest number without a leading zero. Prints it as a line.
// Cost: one pass over the text.
#include <cstdio>

char number[1024];

int main() {
    if (scanf("%1023[^\n]", number) != 1) number[0] = '\0';  // an empty line: empty text
    int next = getchar();
    if (next != EOF && next != '\n') {
        fprintf(stderr, "the line is longer than 1023 characters\n");
        return 2;
    }
    for (int i = 0; number[i] != '\0'; i++) {
        int d = number[i] - '0';
        if (d > 4 && !(d == 9 && i == 0)) number[i] = (char)('9' - d);
    }
    puts(number);
    return 0;
}
