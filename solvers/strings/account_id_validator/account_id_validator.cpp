// Account identifier validator: reads one token (at most 100 characters) and prints "YES" when it
// is user@host or user@host/resource, otherwise "NO", as a line. The user and the resource are
// 1 to 16 word characters (letters, digits, '_'); the host is words of 1 to 16 word characters
// joined by single dots, at most 32 characters in all.
// Cost: one left-to-right scan of the token.
#include <cctype>
#include <cstdio>

char s[104];  // the token

static int isWord(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

static int no() {
    puts("NO");
    return 0;
}

int main() {
    if (scanf("%103s", s) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the token is longer than 103 characters\n");
        return 2;
    }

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
