// Radixes keeping two numbers within 23 and 59: every radix in which a <= 23 and b <= 59, for a
// token a:b whose two parts are numbers written with digits 0-9 and A-Z (values 0-35) in a radix
// not given.
// Keywords: time in an unknown base, radix, numeral system, hours and minutes, clock, base, unknown
// base, valid time, numeral systems.
// Input: one token a:b: two parts of 1 to 5 characters each from 0-9 and A-Z, joined by one colon
// (11 characters at most).
// Output: "-1" and a newline when every radix above the largest digit works; otherwise each
// working radix in increasing order with "%d " (a blank after each, no newline); or the single
// character 0 when none works.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: parts are stripped of leading zeros; one-digit parts mean the same in every radix,
// otherwise the radixes from the largest digit + 1 upward are valued by Horner's rule.
// Cost: fewer than 60 radixes, each valued over at most 10 characters.
#include <cctype>
#include <cstdio>
#include <cstring>

char token[24];   // the input token; a valid one has at most 11 characters
char first[6];    // the first part without its leading zeros, up to 5 characters
char second[6];   // the second part likewise
int largest = 0;  // largest digit value seen in either part

// No radix from 60 on can pass: a part of two or more digits is at least the radix.
const int radixEnd = 60;

// Digit value of ch: 0-35 for '0'-'9' and 'A'-'Z', -1 for anything else (the end of a string too).
int value(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
    return -1;
}

// Value of s in radix r (1 <= r < radixEnd) by Horner's rule; five digits below 60 stay far
// inside 64 bits.
long long valueR(const char *s, int r) {
    long long v = 0;
    for (int i = 0; s[i] != '\0'; i++) v = v * r + value(s[i]);
    return v;
}

// Copies token[p..] up to stop (or the end of the token) into part without leading zeros,
// keeping the largest digit value. Returns the index of the stop character or of the end.
int copyPart(int p, char stop, char *part) {
    while (token[p] == '0') p++;
    int len = 0;
    for (; token[p] != '\0' && token[p] != stop; p++) {
        part[len++] = token[p];
        if (value(token[p]) > largest) largest = value(token[p]);
    }
    part[len] = '\0';
    return p;
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
static int refuse(const char *what) {
    fprintf(stderr, "radix_limit_list: %s\n", what);
    return 2;
}

int main() {
    if (scanf("%23s", token) != 1) return refuse("expected one token a:b");
    int next = getchar();
    if (next != EOF && !isspace(next)) return refuse("the token is longer than 11 characters");
    // two parts of 1 to 5 digits 0-9 or A-Z around one colon
    const char *colon = strchr(token, ':');
    if (colon == nullptr) return refuse("the token has no colon between a and b");
    int lenA = (int)(colon - token), lenB = (int)strlen(colon + 1);
    if (lenA < 1 || lenA > 5 || lenB < 1 || lenB > 5)
        return refuse("each part of a:b must have 1 to 5 characters");
    for (int i = 0; token[i] != '\0'; i++)
        if (i != lenA && value(token[i]) < 0)
            return refuse("a character of a:b is not a digit 0-9 or A-Z");

    int p = copyPart(0, ':', first);
    copyPart(p + 1, '\0', second);
    // One-digit (or empty) parts mean the same in every radix.
    if (first[0] == '\0' || first[1] == '\0') {
        if (second[0] == '\0' || second[1] == '\0') {
            if (value(first[0]) <= 23 && value(second[0]) < 60) {
                printf("-1\n");
                return 0;
            }
        }
    }
    int printed = 0;
    for (int r = largest + 1; r < radixEnd && valueR(first, r) <= 23 && valueR(second, r) < 60;
         r++) {
        printf("%d ", r);
        printed = 1;
    }
    if (!printed) putchar('0');
    return 0;
}
