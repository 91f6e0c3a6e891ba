// Letter case threshold: reads a word (at most 63 letters) and k, and prints with no newline the
// word's letters with those among the first k letters of the alphabet as capitals and all others
// small, whatever their case was; characters that are not letters are dropped.
// Cost: two passes over the word.
#include <cctype>
#include <cstdio>

char word[64];
char result[64];  // never longer than the word
int k;

int main() {
    if (scanf(" %63s", word) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the word is longer than 63 characters\n");
        return 2;
    }
    if (scanf(" %d", &k) != 1) return 0;
    int len = 0;
    for (int p = 0; word[p] != '\0'; p++) {
        char c = word[p];
        if (c >= 'A' && c <= 'Z') result[len++] = (char)(c + 32);
        else if (c >= 'a' && c <= 'z') result[len++] = c;
    }
    result[len] = '\0';
    for (int p = 0; p < len; p++)
        if (result[p] < 'a' + (long long)k) result[p] = (char)(result[p] - 32);  // 'a' + k in 64 bits
    printf("%s", result);
    return 0;
}
