// Remix word restore: the words of a song line recovered from a remix that glued WUB fillers around them.
// Keywords: WUB, dubstep remix, remove fillers, restore words, split a string, dubstep, remix,
// original song, remove filler, lyrics.
// Input: the remix as one token of 1 to 200 capital letters.
// Output: the words as one line, every run of WUB fillers turned into one blank (none before the first word).
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass: each WUB is dropped and a run of them leaves one blank between two words; other
// letters are copied.
// Cost: one pass over the remix.
#include <cstdio>
#include <cstdlib>
#include <cstring>

char remix[512];
char out[504];  // never longer than the remix: each filler gives at most one blank

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "remix_word_restore: %s\n", what);
    exit(2);
}

int main() {
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%511s%n", &from, remix, &to) != 1) refuse("expected the remix");
    if ((int)strlen(remix) != to - from) refuse("the remix holds a NUL byte");
    int length = (int)strlen(remix);
    if (length > 200) refuse("the remix is longer than 200 letters");
    for (int p = 0; p < length; p++)
        if (!(remix[p] >= 'A' && remix[p] <= 'Z'))
            refuse("the remix holds a character other than a capital letter");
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
