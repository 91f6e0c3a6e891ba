// Password strength check: reads a password (one token of at most 104 characters) and prints
// "Correct" when it has at least five characters, a capital letter, a small letter and a digit,
// otherwise "Too weak"; no newline follows.
// Cost: one pass over the password.
#include <cctype>
#include <cstdio>

char a[105];             // the password
int k1, k2, k3, k4;      // length at least five, capital seen, small letter seen, digit seen
int i;                   // the length

int main() {
    if (scanf("%104s", a) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the password is longer than 104 characters\n");
        return 2;
    }

    for (i = 0; a[i] != '\0'; i++) {
        unsigned char c = (unsigned char)a[i];
        if (isupper(c)) k2 = 1;
        else if (islower(c)) k3 = 1;
        else if (c >= '0' && c <= '9') k4 = 1;
    }
    if (i > 4) k1 = 1;
    printf(k1 && k2 && k3 && k4 ? "Correct" : "Too weak");
    return 0;
}
