// Uniform clashes: how many games force the host into its away uniform when n teams each host
// every other team once.
// Keywords: football, kits, home and away colours, clashes, pairs, teams, home and away uniforms,
// football kits, guest uniform, clashes of colours, round robin tournament.
// Input: n, 2 <= n <= 30, then n lines "home away", two different colours, each an integer in
// -2^31..2^31-1.
// Output: the number of ordered pairs (i, j) with home_i = away_j, with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every ordered pair of teams (i, j) is tried and counted when home_i = away_j; a team
// never meets itself, since its two colours differ.
// Cost: n * n comparisons, at most 900.
#include <cstdio>
#include <cstdlib>

int n;
int home[30];  // capacity: n <= 30
int away[32];  // kept apart from home
int count;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "uniform_clashes: %s\n", what);
    exit(2);
}

int main() {
    long long v, w;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the team count n");
    if (v < 2 || v > 30) {
        fprintf(stderr, "uniform_clashes: n = %lld is outside 2..30\n", v);
        exit(2);
    }
    n = (int)v;
    for (int i = 0; i < n; i++) {
        if (scanf("%lld%lld", &v, &w) != 2) refuse("expected n lines \"home away\"");
        if (v < -2147483648LL || v > 2147483647LL || w < -2147483648LL || w > 2147483647LL)
            refuse("a colour is outside the 32-bit range");
        if (v == w) refuse("a team's home and away colours are the same");
        home[i] = (int)v;
        away[i] = (int)w;
    }
    // i = j is included; it never matches since a team's two colours differ.
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            if (home[i] == away[j]) count++;
    printf("%d", count);
    return 0;
}
