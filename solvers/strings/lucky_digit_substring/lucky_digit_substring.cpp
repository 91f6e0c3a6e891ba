// Most frequent lucky substring: for each digit string, the most frequent substring made of 4s and 7s.
// Keywords: lucky numbers, lucky digits, 4 and 7, substring frequency, digit string, substring of
// 4s and 7s, most frequent lucky substring.
// Input: digit strings until the end of input, each one token of 1 to 71 decimal digits.
// Output: for each string, as a line, the most frequent non-empty substring of 4s and 7s (the smallest on a tie): "4", "7", or "-1" when it has neither digit.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// The strings are answered as they are read, so the lines printed for the strings before a bad one stay on standard output.
// Method: a longer lucky substring never occurs more often than its digits, so only the counts of
// 4 and 7 matter.
// Cost: one pass over each token.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cstdlib>

char s[72];  // the current token

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "lucky_digit_substring: %s\n", what);
    exit(2);
}

int main() {
    // The bytes read are counted, so that a NUL byte inside a token is refused rather than taken
    // for its end.
    int from = 0, to = 0;
    while (scanf(" %n%71s%n", &from, s, &to) == 1) {
        if ((int)strlen(s) != to - from) refuse("a token holds a NUL byte");
        int next = getchar();
        if (next != EOF && !isspace(next)) refuse("a token is longer than 71 digits");
        for (int p = 0; s[p] != '\0'; p++)
            if (!(s[p] >= '0' && s[p] <= '9'))
                refuse("a token holds a character other than a digit");
        int fours = 0, sevens = 0;
        int state =
            0;  // 0: no 4 or 7 yet; 1: a 4 seen (first, or after a 7); 2: 7 first, no 4 since
        for (int p = 0; s[p] != '\0'; p++) {
            if (s[p] == '4') {
                fours++;
                state = 1;
            } else if (s[p] == '7') {
                sevens++;
                if (state == 0) state = 2;
            }
        }
        if (fours > sevens)
            puts("4");
        else if (fours == sevens)
            puts(state == 0 ? "-1" : "4");  // equal non-zero counts always leave state 1
        else
            puts("7");
    }
    return 0;
}
