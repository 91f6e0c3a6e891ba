// Letter case threshold: a word with the first k letters of the alphabet as capitals and all others small.
// Keywords: letter case, capitalise, upper case, lower case, alphabet threshold, word, capitalise
// letters, first k letters of the alphabet, case conversion, uppercase lowercase.
// Input: a word, one token of 1 to 63 characters, then an integer k, -2147483648 <= k <= 2147483647.
// Output: the word's letters, those among the first k letters of the alphabet as capitals and all others small, whatever their case was; characters that are not letters are dropped; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass keeps the letters, made small; a second makes capitals of those before 'a' + k,
// compared in 64 bits.
// Cost: two passes over the word.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

char word[64];
char result[64];  // never longer than the word
long long k;      // read wide, so that 4294967297 cannot wrap into range

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "letter_case_threshold: %s\n", what);
    exit(2);
}

int main() {
    // The bytes of the word are counted, so that a NUL byte inside it is passed over like any
    // other character that is not a letter, instead of ending the word.
    int from = 0, to = 0;
    if (scanf(" %n%63s%n", &from, word, &to) != 1) refuse("expected a word");
    int wordLen = to - from;
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("the word is longer than 63 characters");
    errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
    if (scanf("%lld", &k) != 1) refuse("expected an integer k after the word");
    if (errno == ERANGE) refuse("k is outside the 32-bit range");
    if (k < -2147483648LL || k > 2147483647) {
        fprintf(stderr, "letter_case_threshold: k = %lld is outside the 32-bit range\n", k);
        exit(2);
    }
    int len = 0;
    for (int p = 0; p < wordLen; p++) {
        char c = word[p];
        if (c >= 'A' && c <= 'Z')
            result[len++] = (char)(c + 32);
        else if (c >= 'a' && c <= 'z')
            result[len++] = c;
    }
    result[len] = '\0';
    for (int p = 0; p < len; p++)
        if (result[p] < 'a' + k) result[p] = (char)(result[p] - 32);  // 'a' + k in 64 bits
    printf("%s", result);
    return 0;
}
