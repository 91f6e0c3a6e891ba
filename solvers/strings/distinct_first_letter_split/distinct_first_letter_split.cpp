// Distinct first letter split: reads k >= 1 and a lowercase string q (at most 103 letters) and
// cuts q into k consecutive non-empty pieces with pairwise different first letters, cutting at
// the first occurrence of each new letter from the left. Prints "NO", or "YES" and the pieces one
// per line, the last one without a newline.
// Cost: linear in the length of q.
#include <cctype>
#include <cstdio>
#include <cstring>

int k;
char q[104];
int runStart[105], runs;  // starts of runs of equal letters, then the length as a sentinel
int used[26];             // letters already starting a piece
int cut[105], cuts;       // piece starts, then the length as a sentinel

int main() {
    if (scanf("%d", &k) != 1) return 0;
    if (k < 1) {
        fprintf(stderr, "k = %d is below 1\n", k);
        return 2;
    }
    if (scanf("%103s", q) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "q is longer than 103 letters\n");
        return 2;
    }
    int len = (int)strlen(q);
    for (int p = 0; p < len; p++)
        if (q[p] < 'a' || q[p] > 'z') {
            fprintf(stderr, "q holds a character other than a..z\n");
            return 2;
        }

    for (int p = 0; p < len; p++)
        if (p == 0 || q[p] != q[p - 1]) runStart[runs++] = p;
    runStart[runs] = len;

    for (int r = 0; r < runs; r++) {
        int letter = q[runStart[r]] - 'a';
        if (!used[letter]) {
            used[letter] = 1;
            cut[cuts++] = runStart[r];
        }
    }
    cut[cuts] = len;

    if (cuts < k) {
        puts("NO");
        return 0;
    }
    puts("YES");
    for (int p = 0; p <= k - 2; p++) {
        for (int c = cut[p]; c < cut[p + 1]; c++) putchar(q[c]);
        putchar('\n');
    }
    printf("%s", q + cut[k - 1]);
    return 0;
}
