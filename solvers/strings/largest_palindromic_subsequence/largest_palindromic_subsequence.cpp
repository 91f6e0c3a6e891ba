// Largest palindromic subsequence: the lexicographically largest palindrome among a word's subsequences.
// Keywords: palindrome, subsequence, lexicographic order, largest letter, word, lexicographically
// largest palindrome, largest subsequence palindrome, max letter repeated.
// Input: one word of 1 to 10 lowercase letters.
// Output: every copy of the word's largest letter, which is that subsequence; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the largest letter is found and its copies counted; all of them together are a
// palindrome, and none larger exists.
// Cost: two passes over the word.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char word[24];

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "largest_palindromic_subsequence: %s\n", what);
    exit(2);
}

int main() {
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%23s%n", &from, word, &to) != 1) refuse("expected a word");
    if ((int)strlen(word) != to - from) refuse("the word holds a NUL byte");
    int next = getchar();
    if (strlen(word) > 10 || (next != EOF && !isspace(next)))
        refuse("the word is longer than 10 letters");
    for (int p = 0; word[p] != '\0'; p++)
        if (!(word[p] >= 'a' && word[p] <= 'z'))
            refuse("the word holds a character other than a lowercase letter");
    char c = word[0];
    for (int p = 1; word[p] != '\0'; p++)
        if (word[p] > c) c = word[p];
    int i = 0;
    for (int p = 0; word[p] != '\0'; p++)
        if (word[p] == c) i++;
    for (int k = 0; k < i; k++) putchar(c);
    return 0;
}
