// Transform kind: whether deletions, swaps, both or neither turn one word into another.
// Keywords: suffix automaton, suffix array, word transformation, anagram, subsequence, delete and
// swap, transform a word, delete letters, swap letters, need both, edit operations.
// Input: two different words s and t, each one token of 1 to 100 lowercase letters.
// Output: "automaton" (deletions alone), "array" (swaps alone), "both", or "need tree" (impossible), as a line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: letter counts decide "need tree"; a greedy subsequence walk decides "automaton"; equal
// lengths then mean an anagram.
// Cost: linear in the word lengths.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char s[101], t[101];
int si[26], ti[26];  // letter counts of s and t

// Reads one word into w, refusing a missing word, one longer than 100 letters or one holding a
// character other than a..z.
static void readWord(char *w, const char *name) {
    // The bytes read are counted, so that a NUL byte inside the word is refused rather than taken
    // for its end.
    int from = 0, to = 0;
    if (scanf(" %n%100s%n", &from, w, &to) != 1) {
        fprintf(stderr, "transform_kind: expected the word %s\n", name);
        exit(2);
    }
    if ((int)strlen(w) != to - from) {
        fprintf(stderr, "transform_kind: %s holds a NUL byte\n", name);
        exit(2);
    }
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "transform_kind: %s is longer than 100 letters\n", name);
        exit(2);
    }
    for (int i = 0; w[i] != '\0'; i++)
        if (w[i] < 'a' || w[i] > 'z') {
            fprintf(stderr, "transform_kind: %s holds a character other than a..z\n", name);
            exit(2);
        }
}

int main() {
    readWord(s, "s");
    readWord(t, "t");
    if (strcmp(s, t) == 0) {
        fprintf(stderr, "transform_kind: s and t are the same word\n");
        exit(2);
    }

    for (int i = 0; s[i] != '\0'; i++) si[s[i] - 'a']++;
    for (int i = 0; t[i] != '\0'; i++) ti[t[i] - 'a']++;
    for (int i = 0; i < 26; i++)
        if (si[i] < ti[i]) {
            puts("need tree");
            return 0;
        }

    int lt = (int)strlen(t), j = 0;
    for (int i = 0; s[i] != '\0' && j < lt; i++)
        if (s[i] == t[j]) j++;
    if (j == lt)
        puts("automaton");
    else if (strlen(s) == strlen(t))
        puts("array");  // equal lengths and no letter short: an anagram
    else
        puts("both");
    return 0;
}
