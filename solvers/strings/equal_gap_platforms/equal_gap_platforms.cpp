// Equal gap platforms: whether five platforms of a level stand at equal distances from one another.
// Keywords: platforms and pits, arithmetic progression, equal gaps, level design, five jumps,
// evenly spaced platforms, jumps of equal length, pits, level of a game, five in a row.
// Input: an integer n, 1 <= n <= 1015, then the level as one token of exactly n characters, each '*' (platform) or '.' (pit).
// Output: "yes" when five platforms sit at positions s, s + d, ..., s + 4d for some d >= 1, otherwise "no", as a line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every start s and step d up to n / 4 is tried, following the platforms s, s + d, ...
// while they last; five in a row answer yes.
// Cost: about n^2 / 4 starts and steps, each followed while it finds platforms: O(n^2) at most.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int n;
char level[1016];  // segment i (1-based) at index i after the shift

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "equal_gap_platforms: %s\n", what);
    exit(2);
}

int main() {
    long long wideN;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wideN) != 1) refuse("expected an integer n");
    if (wideN < 1 || wideN > 1015) {
        fprintf(stderr, "equal_gap_platforms: n = %lld is outside 1..1015\n", wideN);
        exit(2);
    }
    n = (int)wideN;
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%1015s%n", &from, level, &to) != 1) refuse("expected the level after n");
    if ((int)strlen(level) != to - from) refuse("the level holds a NUL byte");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("the level is longer than 1015 segments");
    if ((int)strlen(level) != n) refuse("the level does not hold exactly n segments");
    for (int i = 0; i < n; i++)
        if (level[i] != '*' && level[i] != '.') refuse("a segment is not '*' or '.'");

    for (int i = n; i >= 1; i--) level[i] = level[i - 1];

    bool good = false;
    for (int d = 1; d <= n / 4; d++)
        for (int s = 1; s + d <= n; s++) {
            int count = 0;
            for (int p = s; p <= n && level[p] == '*'; p += d) count++;
            if (count > 4) good = true;
        }
    puts(good ? "yes" : "no");
    return 0;
}
