// Partners by strongest pair: splits 2n people into pairs, always joining the strongest pair
// of two people still without a partner, and prints every person's partner.
// Keywords: pairing, matching, greedy, teams of two, strongest pair, partners, pairs of people,
// team strength, greedy matching, teammates.
// Input: n, 1 <= n <= 400, then the strengths of all pairs of the 2n people as a lower
// triangle: row i = 2..2n holds the pairs (i, 1) .. (i, i - 1); strengths are integers in
// 1..1000000, all distinct.
// Output: the partner of each person 1..2n with "%d " (a blank after each), then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: no sort; tables r and c give the pair of each strength, scanned from the top down.
// Cost: one scan over the 10^6 strength values, which stops once n pairs are formed; 8 MB.
#include <cstdio>
#include <cstdlib>

int n;
int tmp;         // the strength value just read
int r[1000001];  // by strength: the larger person of the pair, 0 when no pair has it
int c[1000001];  // by strength: the smaller person of the pair
int res[801];    // by person: the partner chosen so far, 0 while still without one

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "strongest_pair_partners: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the number of groups n");
    if (v < 1 || v > 400) {
        fprintf(stderr, "strongest_pair_partners: n = %lld is outside 1..400\n", v);
        exit(2);
    }
    n = (int)v;
    for (int i = 2; i <= 2 * n; i++)
        for (int j = 1; j <= i - 1; j++) {
            if (scanf("%lld", &v) != 1) refuse("expected a strength for every pair");
            if (v < 1 || v > 1000000) {
                fprintf(stderr, "strongest_pair_partners: strength %lld is outside 1..1000000\n",
                        v);
                exit(2);
            }
            tmp = (int)v;
            if (r[tmp] != 0) {
                fprintf(stderr, "strongest_pair_partners: strength %d is given twice\n", tmp);
                exit(2);
            }
            r[tmp] = i;
            c[tmp] = j;
        }

    int groups = 0;
    for (int s = 1000000; s >= 1 && groups != n; s--)
        if (r[s] != 0 && res[r[s]] == 0 && res[c[s]] == 0) {
            res[r[s]] = c[s];
            res[c[s]] = r[s];
            groups++;
        }

    for (int k = 1; k <= 2 * n; k++) printf("%d ", res[k]);
    putchar('\n');
    return 0;
}
