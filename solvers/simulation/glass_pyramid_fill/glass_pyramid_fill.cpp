// Glass pyramid fill: how many glasses of a pyramid are full after t seconds of pouring one
//   glassful a second into the top glass.
// Keywords: champagne tower, glass pyramid, pouring, overflow, glasses, champagne glasses, pyramid
// of glasses, full glasses, overflowing glasses.
// Input: two integers n t, 1 <= n <= 10 levels (level i holds i + 1 glasses) and 0 <= t <= 10000
//   seconds. A full glass overflows in equal halves into the two glasses below it.
// Output: the number of completely full glasses with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the pouring is simulated second by second, contents kept in 1/512 of a glass so that
// every halving is exact: each second adds a glass to the top, and one sweep down the levels passes
// each glass's excess in halves to the two below. Full glasses are counted at the end.
// Cost: t top-down sweeps over at most 45 overflowing glasses.
#include <cstdio>
#include <cstdlib>

int A[10][10];  // content of glass j on level i, in units of 1/512 glass: every halving is exact
int n, t;

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "glass_pyramid_fill: expected two integers n t\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "glass_pyramid_fill: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 10);
    t = readValue("t", 0, 10000);
    for (int s = 0; s < t; s++) {
        A[0][0] += 512;
        for (int i = 0; i <= n - 2; i++)
            for (int j = 0; j <= i; j++)
                if (A[i][j] > 512) {
                    int e = A[i][j] - 512;
                    A[i + 1][j] += e / 2;
                    A[i + 1][j + 1] += e / 2;
                    A[i][j] = 512;
                }
    }
    int full = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j <= i; j++)
            if (A[i][j] >= 512) full++;
    printf("%d\n", full);
    return 0;
}
