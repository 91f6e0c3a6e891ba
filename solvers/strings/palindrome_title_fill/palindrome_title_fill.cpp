// Palindrome title fill: reads k (1 <= k <= 26) and a template of at most 100 characters, each
// one of the first k lowercase letters or '?' ("%d %s"). Replaces every '?' so that the word is
// a palindrome holding each of the first k letters at least once, choosing the smallest such
// word, and prints it; prints "IMPOSSIBLE" when no filling works. No newline follows.
// Cost: a few passes over at most 100 characters.
#include <cctype>
#include <cstdio>
#include <cstring>

int k;
char s[104];     // the template, changed in place into the answer
int flag[26];    // 1 when the letter occurs in the word or has been placed
int q;           // '?' left after mirroring
int m;           // letters among the first k that do not occur

int main() {
    if (scanf("%d %103s", &k, s) != 2) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the template is longer than 103 characters\n");
        return 2;
    }
    if (k > 26) {
        fprintf(stderr, "k = %d is outside 1..26\n", k);
        return 2;
    }
    int len = (int)strlen(s);

    for (int p = 0, o = len - 1; o >= p; p++, o--)
        if (s[p] != '?' && s[o] != '?' && s[p] != s[o]) {
            printf("IMPOSSIBLE");
            return 0;
        }

    for (int p = 0, o = len - 1; o >= p; p++, o--) {
        if (s[p] == '?' && s[o] != '?') s[p] = s[o];
        else if (s[p] != '?' && s[o] == '?') s[o] = s[p];
    }

    for (int p = 0; p < len; p++) {
        if (s[p] == '?') q++;
        else if (s[p] >= 'a' && s[p] <= 'z') flag[s[p] - 'a'] = 1;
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
    int i = 0;           // where the scan for the next missing letter resumes
    for (int p = 0, o = len - 1; o >= p; p++, o--) {
        if (s[p] != '?' || s[o] != '?') continue;
        if (used < budget) {
            s[p] = s[o] = 'a';
            used += p == o ? 1 : 2;
        } else {
            while (i < k && flag[i] != 0) i++;
            if (i >= k) break;  // unreachable: the budget leaves exactly one pair per missing letter
            flag[i] = 1;
            s[p] = s[o] = (char)('a' + i);
        }
    }
    printf("%s", s);
    return 0;
}
