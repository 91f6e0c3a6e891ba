// Partners by strongest remaining pair: reads n (1 <= n <= 400) and the distinct strengths
// (1..1000000) of all pairs of 2n people as a lower triangle, row i = 2..2n holding the pairs
// (i, 1) .. (i, i - 1). Repeatedly joins the strongest pair of two people still without a
// partner and prints every person's partner with "%d " for persons 1..2n, then a newline.
// Cost: no sort; one scan over the 10^6 strength values, which stops once n pairs are formed.
#include <cstdio>

int n;
int tmp;           // the strength value just read
int r[1000001];    // by strength: the larger person of the pair, 0 when no pair has it
int c[1000001];    // by strength: the smaller person of the pair
int res[801];      // by person: the partner chosen so far, 0 while still without one

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n > 400) {
        fprintf(stderr, "n = %d is beyond the capacity of 400 groups\n", n);
        return 2;
    }
    for (int i = 2; i <= 2 * n; i++)
        for (int j = 1; j <= i - 1; j++) {
            if (scanf("%d", &tmp) != 1) return 0;
            if (tmp < 0 || tmp > 1000000) {
                fprintf(stderr, "strength %d is outside 0..1000000\n", tmp);
                return 2;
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
