// Radixes keeping two numbers within 23 and 59: reads one token a:b, two numbers written with
// digits 0-9 and A-Z (values 0-35) in an unstated radix, and lists every radix in which
// a <= 23 and b <= 59.
// Output: "-1" and a newline when every radix above the largest digit works; otherwise each
// working radix in increasing order with "%d " (a blank after each, no newline); or the single
// character 0 when none works.
// Input: the token has at most 23 characters and each part at most 15 after its leading zeros
// (1 to 5 characters a part is the intended range); longer input is refused with exit status 2.
// Cost: fewer than 60 radixes, each valued over at most 30 characters.
#include <cstdio>
#include <cctype>

char token[24];   // the input token, up to 23 characters
char first[16];   // the first part without its leading zeros, up to 15 characters
char second[16];  // the second part likewise
int largest = 0;  // largest digit value seen in either part

// No radix from 60 on can pass: a part of two or more digits is at least the radix. The bound
// also ends the list when characters outside 0-9 and A-Z make a part fall as the radix grows.
const int radixEnd = 60;

// Digit value of ch: 0-35 for '0'-'9' and 'A'-'Z', -1 for anything else (the end of a string too).
int value(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
    return -1;
}

// Value of s in radix r (1 <= r < radixEnd) by Horner's rule. Once the value passes 10^9 in
// either direction no further digit can bring it back within 0..59, so it is returned as it is;
// this keeps the 64-bit products exact for parts of any stored length.
long long valueR(const char *s, int r) {
    long long v = 0;
    for (int i = 0; s[i] != '\0'; i++) {
        v = v * r + value(s[i]);
        if (v > 1000000000LL || v < -1000000000LL) return v;
    }
    return v;
}

// Copies token[p..] up to stop (or the end of the token) into part without leading zeros,
// keeping the largest digit value. Returns the index of the stop character or of the end,
// or -1 when the part has more significant characters than part holds.
int copyPart(int p, char stop, char *part) {
    while (token[p] == '0') p++;
    int len = 0;
    for (; token[p] != '\0' && token[p] != stop; p++) {
        if (len == 15) return -1;
        part[len++] = token[p];
        if (value(token[p]) > largest) largest = value(token[p]);
    }
    part[len] = '\0';
    return p;
}

int main() {
    if (scanf("%23s", token) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the token is longer than 23 characters\n");
        return 2;
    }
    int p = copyPart(0, ':', first);
    // A token without a colon leaves the second part empty.
    if (p >= 0 && token[p] == ':') p = copyPart(p + 1, '\0', second);
    if (p < 0) {
        fprintf(stderr, "a part has more than 15 characters after its leading zeros\n");
        return 2;
    }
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
    for (int r = largest + 1; r < radixEnd && valueR(first, r) <= 23 && valueR(second, r) < 60; r++) {
        printf("%d ", r);
        printed = 1;
    }
    if (!printed) putchar('0');
    return 0;
}
