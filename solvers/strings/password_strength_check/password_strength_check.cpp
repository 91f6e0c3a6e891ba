// Password strength check: whether a password is long enough and mixes capitals, small letters and digits.
// Keywords: password strength, password policy, strong password, complexity check, validation,
// password complexity, upper and lower case and digits, minimum length.
// Input: the password as one token of 1 to 104 non-blank characters.
// Output: "Correct" when it has at least five characters, a capital letter, a small letter and a digit, otherwise "Too weak"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass over the bytes read notes a capital, a small letter and a digit; the length is
// checked against five.
// Cost: one pass over the password.
#include <cctype>
#include <cstdio>
#include <cstdlib>

char a[105];         // the password
int k1, k2, k3, k4;  // length at least five, capital seen, small letter seen, digit seen
int i;               // the length

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "password_strength_check: %s\n", what);
    exit(2);
}

int main() {
    // The password's length is taken from the bytes read, so that a NUL byte inside it counts as
    // one more character that is neither a letter nor a digit, instead of ending the password.
    int from = 0, to = 0;
    if (scanf(" %n%104s%n", &from, a, &to) != 1) refuse("expected a password");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("the password is longer than 104 characters");

    for (i = 0; i < to - from; i++) {
        unsigned char c = (unsigned char)a[i];
        if (isupper(c))
            k2 = 1;
        else if (islower(c))
            k3 = 1;
        else if (c >= '0' && c <= '9')
            k4 = 1;
    }
    if (i > 4) k1 = 1;
    printf(k1 && k2 && k3 && k4 ? "Correct" : "Too weak");
    return 0;
}
