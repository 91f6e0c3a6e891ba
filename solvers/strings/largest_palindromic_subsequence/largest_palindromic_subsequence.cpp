// Largest palindromic subsequence: reads one word (at most 10 lowercase letters) and prints its
// lexicographically largest palindromic subsequence, which is every copy of its largest letter;
// no newline follows.
// Cost: two passes over the word.
#include <cctype>
#include <cstdio>

char word[24];

int main() {
    if (scanf("%23s", word) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the word is longer than 23 characters\n");
        return 2;
    }
    char c = word[0];
    for (int p = 1; word[p] != '\0'; p++)
        if (word[p] > c) c = word[p];
    int i = 0;
    for (int p = 0; word[p] != '\0'; p++)
        if (word[p] == c) i++;
    for (int k = 0; k < i; k++) putchar(c);
    return 0;
}
