// Digit strings matching a letter pattern: how many digit strings without a leading 0 match a
// pattern where '0'-'9' fix a digit, '?' allows any digit, and 'A'-'J' stand for digits, equal
// letters for equal digits and different letters for different digits.
// Keywords: safe code, digit pattern, letters as digits, wildcard, combinations, counting codes,
// hint, letters stand for digits, question marks, number of codes.
// Input: one token of 1 to 7 characters from 0-9, '?' and A-J, not starting with '0'.
// Output: the count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the pattern sorted (digits < '?' < letters); '?' multiplies by 10, each new letter by
// the digits still free, and a first position that may not be 0 takes 9 instead of 10.
// Cost: a sort of at most 7 characters.
#include <cctype>
#include <cstdio>
#include <cstring>

char s[8];  // the pattern, at most 7 characters

int main() {
    if (scanf("%7s", s) != 1) {
        fprintf(stderr, "pattern_code_count: expected a pattern\n");
        return 2;
    }
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "pattern_code_count: the pattern is longer than 7 characters\n");
        return 2;
    }
    int len = (int)strlen(s);
    for (int i = 0; i < len; i++)
        if (!isdigit((unsigned char)s[i]) && s[i] != '?' && !(s[i] >= 'A' && s[i] <= 'J')) {
            fprintf(stderr, "pattern_code_count: character %d is not a digit, '?' or A-J\n", i + 1);
            return 2;
        }
    if (s[0] == '0') {
        fprintf(stderr, "pattern_code_count: the pattern starts with 0\n");
        return 2;
    }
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
