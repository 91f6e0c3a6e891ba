// String between two strings: a string of the same length lying strictly between s and t.
// Keywords: lexicographic order, string successor, base 26, between two strings, increment a
// string, lexicographically between, string strictly between s and t, next string, base 26
// increment.
// Input: two strings s and t, each one token of 1 to 100 lowercase letters, of the same length, with s lexicographically smaller than t.
// Output: as a line, the successor of s among strings of that length (s read as a base-26 number plus one) when it is still smaller than t, otherwise "No such string".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: s is increased as a base-26 number by one, 'z' carrying into the letter before it; the
// result is the answer when it is still smaller than t and no carry ran past the first letter.
// Cost: linear in the length.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char s[112], t[112];

// Reads one string into w, refusing a missing one, one longer than 100 letters, or one holding a
// character other than a..z.
static void readString(char *w, const char *name) {
    // The bytes read are counted, so that a NUL byte inside the string is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%111s%n", &from, w, &to) != 1) {
        fprintf(stderr, "string_between: expected the string %s\n", name);
        exit(2);
    }
    if ((int)strlen(w) != to - from) {
        fprintf(stderr, "string_between: %s holds a NUL byte\n", name);
        exit(2);
    }
    int next = getchar();
    if (strlen(w) > 100 || (next != EOF && !isspace(next))) {
        fprintf(stderr, "string_between: %s is longer than 100 letters\n", name);
        exit(2);
    }
    for (int i = 0; w[i] != '\0'; i++)
        if (w[i] < 'a' || w[i] > 'z') {
            fprintf(stderr, "string_between: %s holds a character other than a..z\n", name);
            exit(2);
        }
}

int main() {
    readString(s, "s");
    readString(t, "t");
    if (strlen(s) != strlen(t)) {
        fprintf(stderr, "string_between: s and t differ in length\n");
        exit(2);
    }
    if (strcmp(s, t) >= 0) {
        fprintf(stderr, "string_between: s is not smaller than t\n");
        exit(2);
    }

    int i = (int)strlen(s) - 1;
    while (i >= 0 && s[i] == 'z') s[i--] = 'a';  // the carry
    // A carry past the first character (s all 'z') leaves no successor of that length.
    if (i < 0) {
        strcpy(s, "No such string");
    } else {
        s[i]++;
        if (strcmp(s, t) >= 0) strcpy(s, "No such string");
    }
    puts(s);
    return 0;
}
