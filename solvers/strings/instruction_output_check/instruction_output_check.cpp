// Instruction output check: whether a program of one-character instructions prints anything.
// Keywords: HQ9+, esoteric language, printing instructions, program output, interpreter, esoteric
// programming language, H Q 9 +, does the program print, one-letter instructions.
// Input: the program text, one token of 1 to 99 non-blank characters.
// Output: "YES" as a line when the text holds a printing instruction 'H', 'Q' or '9' (case-sensitive), otherwise "NO".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass over the bytes read, stopping at the first 'H', 'Q' or '9'; the other
// instructions print nothing.
// Cost: one pass over the text.
#include <cctype>
#include <cstdio>
#include <cstdlib>

char string[100];  // the program text

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "instruction_output_check: %s\n", what);
    exit(2);
}

int main() {
    // The text's length is taken from the bytes read, so that a NUL byte among them does not hide
    // the instructions after it.
    int from = 0, to = 0;
    if (scanf(" %n%99s%n", &from, string, &to) != 1) refuse("expected the program text");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("the program is longer than 99 characters");
    for (int p = 0; p < to - from; p++)
        if (string[p] == 'H' || string[p] == 'Q' || string[p] == '9') {
            puts("YES");
            return 0;
        }
    puts("NO");
    return 0;
}
