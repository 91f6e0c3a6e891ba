// Caps lock fix: reads one word (at most 100 letters) and inverts the case of every letter when
// the word has no small letter, or only its first letter is small; any other word stays as it
// is. Prints the word with no newline.
// Cost: two passes over the word.
#include <cctype>
#include <cstdio>

char word[104];  // changed in place

int main() {
    if (scanf("%103s", word) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the word is longer than 103 characters\n");
        return 2;
    }
    int lower = 0, firstLower = 0;
    for (int p = 0; word[p] != '\0'; p++)
        if (word[p] >= 'a' && word[p] <= 'z') {
            lower++;
            if (p == 0) firstLower = 1;
        }
    if (lower == 1 && firstLower) {
        word[0] = (char)toupper((unsigned char)word[0]);
        for (int p = 1; word[p] != '\0'; p++) word[p] = (char)tolower((unsigned char)word[p]);
    } else if (lower == 0) {
        for (int p = 0; word[p] != '\0'; p++) word[p] = (char)tolower((unsigned char)word[p]);
    }
    printf("%s", word);
    return 0;
}
