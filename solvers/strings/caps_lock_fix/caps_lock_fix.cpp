// Caps lock fix: a word typed with caps lock on by mistake, with the case of its letters inverted.
// Keywords: caps lock, letter case, upper case, lower case, invert case, typing mistake, capslock,
// accidental caps lock, swap case, toggle case, fix capitalisation.
// Input: one word of 1 to 100 letters 'a' .. 'z' and 'A' .. 'Z'.
// Output: the word with the case of every letter inverted when it has no small letter or only its first letter is small, otherwise unchanged; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the small letters are counted; with none, or only the first letter small, every letter's
// case is inverted, otherwise the word is printed as it is.
// Cost: two passes over the word.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char word[104];  // changed in place

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "caps_lock_fix: %s\n", what);
    exit(2);
}

int main() {
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%103s%n", &from, word, &to) != 1) refuse("expected a word");
    if ((int)strlen(word) != to - from) refuse("the word holds a NUL byte");
    int next = getchar();
    if (strlen(word) > 100 || (next != EOF && !isspace(next)))
        refuse("the word is longer than 100 letters");
    for (int p = 0; word[p] != '\0'; p++)
        if (!((word[p] >= 'a' && word[p] <= 'z') || (word[p] >= 'A' && word[p] <= 'Z')))
            refuse("the word holds a character other than a letter");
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
