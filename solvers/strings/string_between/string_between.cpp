// String between two strings: reads two lowercase strings s < t of equal length (at most 111
// characters each) and prints, as a line, the successor of s among strings of that length (s read
// as a base-26 number plus one) when it is still smaller than t, otherwise "No such string".
// Cost: linear in the length.
#include <cctype>
#include <cstdio>
#include <cstring>

char s[112], t[112];

// Reads one string into w; false when it is longer than the buffer.
static bool readString(char *w, const char *name) {
    if (scanf(" %111s", w) != 1) return true;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "%s is longer than 111 characters\n", name);
        return false;
    }
    return true;
}

int main() {
    if (!readString(s, "s") || !readString(t, "t")) return 2;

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
