// Palindrome title fill: the smallest palindrome that fills a template's '?' using each of the first k letters.
// Keywords: palindrome, template, question marks, fill in the blanks, lexicographically smallest
// word, fill question marks, palindrome template, first k letters, lexicographically smallest
// palindrome.
// Input: an integer k, 1 <= k <= 26, then the template as one token of 1 to 100 characters, each one of the first k lowercase letters or '?'.
// Output: the completed word, or "IMPOSSIBLE" when no filling is a palindrome holding each of the first k letters; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: mirror the letters onto facing '?', count the missing letters, give the outer '?' pairs
// the letter 'a' and the pairs nearest the middle the missing letters in increasing order.
// Cost: a few passes over at most 100 characters.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int k;
char s[104];   // the template, changed in place into the answer
int flag[26];  // 1 when the letter occurs in the word or has been placed
int q;         // '?' left after mirroring
int m;         // letters among the first k that do not occur

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "palindrome_title_fill: %s\n", what);
    exit(2);
}

int main() {
    long long wideK;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wideK) != 1) refuse("expected an integer k");
    if (wideK < 1 || wideK > 26) {
        fprintf(stderr, "palindrome_title_fill: k = %lld is outside 1..26\n", wideK);
        exit(2);
    }
    k = (int)wideK;
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%103s%n", &from, s, &to) != 1) refuse("expected a template after k");
    if ((int)strlen(s) != to - from) refuse("the template holds a NUL byte");
    int len = (int)strlen(s);
    int next = getchar();
    if (len > 100 || (next != EOF && !isspace(next)))
        refuse("the template is longer than 100 characters");
    for (int p = 0; p < len; p++)
        if (s[p] != '?' && !(s[p] >= 'a' && s[p] < 'a' + k))
            refuse("the template holds a character other than '?' and the first k letters");

    for (int p = 0, o = len - 1; o >= p; p++, o--)
        if (s[p] != '?' && s[o] != '?' && s[p] != s[o]) {
            printf("IMPOSSIBLE");
            return 0;
        }

    for (int p = 0, o = len - 1; o >= p; p++, o--) {
        if (s[p] == '?' && s[o] != '?')
            s[p] = s[o];
        else if (s[p] != '?' && s[o] == '?')
            s[o] = s[p];
    }

    for (int p = 0; p < len; p++) {
        if (s[p] == '?')
            q++;
        else if (s[p] >= 'a' && s[p] <= 'z')
            flag[s[p] - 'a'] = 1;
    }
    for (int i = 0; i < k; i++)
        if (flag[i] == 0) m++;

    if (q == 0) {
        printf(m == 0 ? "%s" : "IMPOSSIBLE", s);
        return 0;
    }
    // '?' that the missing letters need; with q odd one of them takes the single middle '?'
    int b = m == 0 ? 0 : (q % 2 == 1 ? 2 * m - 1 : 2 * m);
    if (q < b) {
        printf("IMPOSSIBLE");
        return 0;
    }
    int budget = q - b;  // '?' that become 'a', filled from the outside in
    int used = 0;
    int i = 0;  // where the scan for the next missing letter resumes
    for (int p = 0, o = len - 1; o >= p; p++, o--) {
        if (s[p] != '?' || s[o] != '?') continue;
        if (used < budget) {
            s[p] = s[o] = 'a';
            used += p == o ? 1 : 2;
        } else {
            while (i < k && flag[i] != 0) i++;
            if (i >= k)
                break;  // unreachable: the budget leaves exactly one pair per missing letter
            flag[i] = 1;
            s[p] = s[o] = (char)('a' + i);
        }
    }
    printf("%s", s);
    return 0;
}
