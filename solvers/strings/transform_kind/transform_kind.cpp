// Transform kind: reads two different lowercase words s and t (at most 100 letters each) and
// prints how s turns into t: "automaton" (deletions alone), "array" (swaps alone), "both", or
// "need tree" (impossible), as a line.
// Cost: linear in the word lengths.
#include <cctype>
#include <cstdio>
#include <cstring>

char s[101], t[101];
int si[26], ti[26];  // letter counts of s and t

// Reads one word into w; false when it is longer than the buffer or holds a non-lowercase byte.
static bool readWord(char *w, const char *name) {
    if (scanf("%100s", w) != 1) return true;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "%s is longer than 100 letters\n", name);
        return false;
    }
    for (int i = 0; w[i] != '\0'; i++)
        if (w[i] < 'a' || w[i] > 'z') {
            fprintf(stderr, "%s holds a character other than a..z\n", name);
            return false;
        }
    return true;
}

int main() {
    if (!readWord(s, "s") || !readWord(t, "t")) return 2;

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
