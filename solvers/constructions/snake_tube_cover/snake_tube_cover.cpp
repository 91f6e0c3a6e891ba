// Snake tube cover: splits an n x m grid (2..300 each) into k tubes of side-neighbouring cells
// (2k <= n*m) by walking it as a snake: the first k - 1 tubes get two cells each, the last all the
// rest. Input: "n m k". Output: k lines, each the cell count and the cells "row col", every
// number followed by a blank. Cost: O(n * m).
#include <cstdio>

int n, m;
int x, y;       // the current cell, 1-based; the walk starts just before row 1, column 1
long long sum;  // cells visited so far

// Advances the walk one cell and prints it.
void find() {
    if (x % 2 == 1) {
        if (y < m) y++; else x++;
    } else {
        if (y < 2) x++; else y--;
    }
    printf("%d %d ", x, y);
    sum++;
}

// Advances the walk through all remaining cells, printing each.
void cover() {
    while (sum < (long long)n * m) find();
}

int main() {
    int k;
    if (scanf("%d%d%d", &n, &m, &k) != 3) return 0;
    if (n < 1 || m < 1 || k < 1 || 2LL * k > (long long)n * m) {
        fprintf(stderr, "k = %d tubes do not fit a %d x %d grid\n", k, n, m);
        return 2;
    }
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
