// Digit strings matching a letter pattern: reads a pattern of 1 to 7 characters ('0'-'9' fix a
// digit, '?' allows any digit, 'A'-'J' stand for digits, equal letters for equal digits and
// different letters for different digits; it does not start with '0') and prints how many digit
// strings without a leading 0 match it; no newline follows.
// Cost: a sort of at most 7 characters.
#include <cctype>
#include <cstdio>
#include <cstring>

char s[8];  // the pattern, at most 7 characters

int main() {
    if (scanf("%7s", s) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the pattern is longer than 7 characters\n");
        return 2;
    }
    int len = (int)strlen(s);
    int first_free = isdigit((unsigned char)s[0]) ? 0 : 1;

    // ascending order puts digits before '?' and '?' before the letters
    for (int i = 0; i < len; i++)
        for (int j = i + 1; j < len; j++)
            if (s[j] < s[i]) {
                char t = s[i];
                s[i] = s[j];
                s[j] = t;
            }

    int count, free;
    char c0 = s[0];
    if (isdigit((unsigned char)c0)) {
        count = 1;
        free = 10;
    } else if (c0 == '?') {
        count = 9;  // this '?' takes the place that may not be 0
        free = 10;
    } else {
        count = 9;  // so does the smallest letter
        free = 9;
    }
    for (int i = 1; i < len; i++) {
        if (s[i] == '?') {
            count *= 10;
        } else if (!isdigit((unsigned char)s[i]) && s[i] != s[i - 1]) {
            count *= free;
            free--;
        }
    }
    // the first position was counted with all ten digits although it may not be 0
    if (first_free == 1 && isdigit((unsigned char)c0)) count = count / 10 * 9;
    printf("%d", count);
    return 0;
}
