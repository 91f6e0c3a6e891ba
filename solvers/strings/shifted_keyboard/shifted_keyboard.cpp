// Shifted keyboard: reads the direction the hands moved ('R' or 'L') and a message (one token of
// at most 103 characters) typed on the three rows qwertyuiop, asdfghjkl;, zxcvbnm,./, and prints
// the wanted message: each key's left neighbour for 'R', its right neighbour otherwise, with the
// rows taken as one sequence. No newline follows.
// Cost: a 30-key search per character.
#include <cctype>
#include <cstdio>

char dir;
char message[104];

int main() {
    char keyboard[32] = "qwertyuiopasdfghjkl;zxcvbnm,./";
    const int keys = 30;
    if (scanf(" %c", &dir) != 1) return 0;
    if (scanf("%103s", message) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the message is longer than 103 characters\n");
        return 2;
    }
    int step = dir == 'R' ? -1 : 1;

    // Every character must be a key, and 'q' has nothing to its left; check all before printing.
    // The right neighbour of '/' is the table's first zero byte, which is printed as it is.
    int where[104];
    for (int m = 0; message[m] != '\0'; m++) {
        int i = 0;
        while (i < keys && keyboard[i] != message[m]) i++;
        if (i == keys || i + step < 0) {
            fprintf(stderr, "'%c' has no key on the wanted side\n", message[m]);
            return 2;
        }
        where[m] = i + step;
    }
    for (int m = 0; message[m] != '\0'; m++) putchar(keyboard[where[m]]);
    return 0;
}
