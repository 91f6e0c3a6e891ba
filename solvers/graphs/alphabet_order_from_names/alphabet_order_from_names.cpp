// Alphabet order from sorted names: an order of the 26 letters that makes a list of names sorted, if one exists.
// Keywords: alien dictionary, letter order, topological sort, lexicographic order, precedence
// graph, alphabet order, sorted names, letter precedence.
// Input: an integer n, 1 <= n <= 100, then n names, each one token of 1 to 99 lowercase letters.
// Output: such an order as 26 letters and "\n", or "Impossible\n"; a proper prefix sorts before its extensions.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: letter precedences are kept transitively closed in a 26 x 26 matrix while every pair of
// names is compared; the order is then read off by counting predecessors.
// Cost: at most 4950 name pairs, each followed by one 26^3 closure pass (about 87 million steps).
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const signed char OPEN = -1;  // all bits set: nothing known yet

int n;
char names[100][100];     // names in input order
signed char rel[26][26];  // rel[e][f]: 1 when e comes before f, 0 when it does not, or OPEN
int possible = 1;
int cnt[26];       // predecessors of each letter (26 for a letter with none)
int involved[26];  // the letter takes part in some known relation
int used[26];      // already printed

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "alphabet_order_from_names: %s\n", what);
    exit(2);
}

int main() {
    long long wideN;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wideN) != 1) refuse("expected an integer n");
    if (wideN < 1 || wideN > 100) {
        fprintf(stderr, "alphabet_order_from_names: n = %lld is outside 1..100\n", wideN);
        exit(2);
    }
    n = (int)wideN;
    for (int i = 0; i < n; i++) {
        // The bytes read are counted, so that a NUL byte inside a name is refused rather than
        // taken for its end.
        int from = 0, to = 0;
        if (scanf(" %n%99s%n", &from, names[i], &to) != 1) refuse("fewer than n names");
        if ((int)strlen(names[i]) != to - from) {
            fprintf(stderr, "alphabet_order_from_names: name %d holds a NUL byte\n", i + 1);
            exit(2);
        }
        int next = getchar();
        if (next != EOF && !isspace(next)) {
            fprintf(stderr, "alphabet_order_from_names: name %d is longer than 99 letters\n",
                    i + 1);
            exit(2);
        }
        for (int c = 0; names[i][c] != '\0'; c++)
            if (names[i][c] < 'a' || names[i][c] > 'z') {  // letters index the matrix
                fprintf(stderr,
                        "alphabet_order_from_names: name %d holds a character other than a..z\n",
                        i + 1);
                exit(2);
            }
    }
    memset(rel, OPEN, sizeof rel);

    for (int p = 0; p < n && possible; p++)
        for (int q = p + 1; q < n && possible; q++) {
            const char *s = names[p], *t = names[q];
            int c = 0;
            while (s[c] != '\0' && t[c] != '\0' && s[c] == t[c]) c++;
            if (s[c] != '\0' && t[c] != '\0') {
                int e = s[c] - 'a', f = t[c] - 'a';
                if (rel[e][f] == 0) {
                    possible = 0;
                } else if (rel[e][f] == OPEN) {
                    rel[e][f] = 1;
                    rel[f][e] = 0;
                }
            } else if (s[c] != '\0') {
                possible = 0;  // the later name is a proper prefix of the earlier one
            }
            // With the intermediate letter outermost, one pass gives the full closure.
            for (int k = 0; k < 26; k++)
                for (int j = 0; j < 26; j++)
                    for (int l = 0; l < 26; l++) {
                        if (rel[j][k] == 1 && rel[k][l] == 1) rel[j][l] = 1;
                        if (rel[j][k] == 0 && rel[k][l] == 0) rel[j][l] = 0;
                    }
        }

    if (!possible) {
        printf("Impossible\n");
        return 0;
    }
    for (int i = 0; i < 26; i++) {
        for (int j = 0; j < 26; j++)
            if (rel[j][i] == 1) {
                cnt[i]++;
                involved[i] = involved[j] = 1;
            }
        if (cnt[i] == 0) cnt[i] = 26;
    }
    for (int i = 0; i < 26; i++)
        if (involved[i] && cnt[i] == 26) cnt[i] = 0;  // successors but no predecessors
    for (int r = 0; r < 26; r++) {
        int best = 27, pick = -1;
        for (int i = 0; i < 26; i++)
            if (!used[i] && cnt[i] < best) {
                best = cnt[i];
                pick = i;
            }
        used[pick] = 1;
        putchar('a' + pick);
    }
    putchar('\n');
    return 0;
}
