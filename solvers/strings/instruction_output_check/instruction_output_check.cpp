// Instruction output check: reads a program of one-character instructions (one token, at most 99
// characters) and prints "YES" as a line when it holds a printing instruction ('H', 'Q' or '9',
// case-sensitive), otherwise "NO".
// Cost: one pass over the text.
#include <cctype>
#include <cstdio>

char string[100];  // the program text

int main() {
    if (scanf("%99s", string) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the program is longer than 99 characters\n");
        return 2;
    }
    for (int p = 0; string[p] != '\0'; p++)
        if (string[p] == 'H' || string[p] == 'Q' || string[p] == '9') {
            puts("YES");
            return 0;
        }
    puts("NO");
    return 0;
}
