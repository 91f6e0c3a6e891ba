// Distinct first letter split: a string cut into k pieces whose first letters are all different.
// Keywords: split a string, beautiful sequence, distinct first letters, pieces, partition,
// different first letters, k pieces, unique starting characters, split into k parts.
// Input: an integer k, 1 <= k <= 2147483647, then q, one token of 1 to 100 lowercase letters.
// Output: "NO" as a line, or "YES" and the k pieces one per line, the last one without a newline, cutting at the first occurrence of each new letter from the left.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a piece can start only where a letter appears for the first time, so those positions (at
// most 26) are the cuts; fewer than k answers NO, otherwise the first k - 1 cuts are used and the
// last piece takes the rest.
// Cost: linear in the length of q.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int k;
char q[104];
int runStart[105], runs;  // starts of runs of equal letters, then the length as a sentinel
int used[26];             // letters already starting a piece
int cut[105], cuts;       // piece starts, then the length as a sentinel

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "distinct_first_letter_split: %s\n", what);
    exit(2);
}

int main() {
    long long wideK;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wideK) != 1) refuse("expected an integer k");
    if (wideK < 1 || wideK > 2147483647) {
        fprintf(stderr, "distinct_first_letter_split: k = %lld is outside 1..2147483647\n", wideK);
        exit(2);
    }
    k = (int)wideK;
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%103s%n", &from, q, &to) != 1) refuse("expected the string q after k");
    if ((int)strlen(q) != to - from) refuse("q holds a NUL byte");
    int next = getchar();
    int len = (int)strlen(q);
    if (len > 100 || (next != EOF && !isspace(next))) refuse("q is longer than 100 letters");
    for (int p = 0; p < len; p++)
        if (q[p] < 'a' || q[p] > 'z') refuse("q holds a character other than a..z");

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
