// Account identifier validator: whether a token is a well-formed user@host/resource identifier.
// Keywords: account id, identifier validation, user at host, resource, address check, login name,
// validate an identifier, username@hostname/resource, chat id, well-formed address, syntax check.
// Input: one token of 1 to 100 non-blank characters.
// Output: "YES" when the token is user@host or user@host/resource, otherwise "NO", as a line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one left-to-right scan; the user and the resource are 1 to 16 word characters (letters,
// digits, '_'); the host is words of 1 to 16 word characters joined by single dots, at most 32
// characters in all.
// Cost: one scan of at most 100 characters.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char s[104];  // the token

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "account_id_validator: %s\n", what);
    exit(2);
}

static int isWord(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

static int no() {
    puts("NO");
    return 0;
}

int main() {
    // The token's length is taken from the bytes read, not from strlen, so that a NUL byte inside
    // it can neither hide the rest of the token nor slip a long token past the limit.
    int from = 0, to = 0;
    if (scanf(" %n%103s%n", &from, s, &to) != 1) refuse("expected a token");
    int len = to - from;
    int next = getchar();
    if (len > 100 || (next != EOF && !isspace(next)))
        refuse("the token is longer than 100 characters");
    // A NUL byte is no word character, '@', '.' or '/': wherever it stands, the token fails.
    if (memchr(s, '\0', len) != nullptr) return no();

    // User part: word characters up to the first '@'.
    int p = 0;
    while (s[p] != '@') {
        if (!isWord(s[p])) return no();  // also the end of a token without '@'
        p++;
    }
    if (p < 1 || p > 16) return no();
    p++;
    if (s[p] == '\0') return no();

    // Host part: dot-separated words, ending at '/' or the end of the token.
    int hostStart = p;
    for (;;) {
        int w = 0;
        while (isWord(s[p])) p++, w++;
        if (s[p] != '.' && s[p] != '/' && s[p] != '\0') return no();
        if (w < 1 || w > 16) return no();  // an empty word covers "..", "@.", "./" and a final '.'
        if (s[p] != '.') break;
        p++;
    }
    if (p - hostStart > 32) return no();

    // Resource part, only after a '/'.
    if (s[p] == '/') {
        p++;
        int r = 0;
        for (; s[p] != '\0'; p++, r++)
            if (!isWord(s[p])) return no();
        if (r < 1 || r > 16) return no();
    }
    puts("YES");
    return 0;
}
