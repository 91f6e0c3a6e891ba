// Remix word restore: reads a remix (one token of capital letters, at most 200) in which the
// filler WUB was put before, between and after the words, and prints the words as one line with
// every run of fillers turned into one blank (none before the first word).
// Cost: one pass over the remix.
#include <cstdio>
#include <cstring>

char remix[512];
char out[504];  // never longer than the remix: each filler gives at most one blank

int main() {
    if (scanf("%511s", remix) != 1) return 0;
    int length = (int)strlen(remix);
    if (length > (int)sizeof out - 1) {
        fprintf(stderr, "the remix is longer than %d characters\n", (int)sizeof out - 1);
        return 2;
    }
    int outLen = 0, separated = 1;
    for (int p = 0; p < length;) {
        if (remix[p] == 'W' && remix[p + 1] == 'U' && remix[p + 2] == 'B') {
            p += 3;
            if (separated == 0) {
                out[outLen++] = ' ';
                separated = 1;
            }
        } else {
            out[outLen++] = remix[p++];
            separated = 0;
        }
    }
    out[outLen] = '\0';
    puts(out);
    return 0;
}
