// Snake tube cover: splits an n x m grid into k tubes (paths of side-neighbouring cells, at least
// two cells each) that cover every cell once.
// Keywords: grid partition, snake walk, boustrophedon, paths covering a grid, tubes, grid cells,
// cover the grid, snake paths, k tubes.
// Input: n m k, 2 <= n <= 300, 2 <= m <= 300, 1 <= k and 2k <= n * m.
// Output: k lines, each the tube's cell count and its cells "row col", every number followed by a
// blank, each line ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: walk the grid as a snake (odd rows left to right, even rows right to left); the first
// k - 1 tubes take two cells each, the last one all the rest.
// Cost: O(n * m).
#include <cstdio>
#include <cstdlib>

int n, m;
int x, y;       // the current cell, 1-based; the walk starts just before row 1, column 1
long long sum;  // cells visited so far

// Advances the walk one cell and prints it.
void find() {
    if (x % 2 == 1) {
        if (y < m)
            y++;
        else
            x++;
    } else {
        if (y < 2)
            x++;
        else
            y--;
    }
    printf("%d %d ", x, y);
    sum++;
}

// Advances the walk through all remaining cells, printing each.
void cover() {
    while (sum < (long long)n * m) find();
}

// Reads one integer in lo..hi, wide so that a number too long for 32 bits cannot wrap into range;
// refuses a missing, unreadable or out-of-range value (one line on standard error, exit status 2).
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "snake_tube_cover: expected three integers n m k\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "snake_tube_cover: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", 2, 300);
    m = readInt("m", 2, 300);
    int k = readInt("k (at most n * m / 2 tubes)", 1, n * m / 2);
    x = 1;
    y = 0;
    sum = 0;
    for (int t = 0; t < k - 1; t++) {
        printf("2 ");
        find();
        find();
        printf("\n");
    }
    printf("%lld ", (long long)n * m - 2LL * (k - 1));
    cover();
    printf("\n");
    return 0;
}
