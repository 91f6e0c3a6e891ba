// Sparse graph builder: for each test prints a simple graph on n vertices (n >= 5) with exactly
// 2n + p edges in which every k vertices span at most 2k + p edges. Pairs (k, j), k < j, are taken
// column by column (j = 2, 3, ...; k = 1 .. j - 1) while fewer than 2j + p edges are printed.
// Input: t, then t lines "n p". Output: each edge "k j" on its own line.
// Cost: O(2n + p + n) per test.
#include <cstdio>

int t, n, p;

int main() {
    if (scanf("%d", &t) != 1) return 0;
    while (t-- > 0) {
        if (scanf("%d %d", &n, &p) != 2) break;
        long long printed = 0;
        for (int j = 2; j <= n; j++)
            for (int k = 1; k <= j - 1; k++) {
                if (printed >= 2LL * j + p) break;  // the rest of the column is not taken either
                printf("%d %d\n", k, j);
                printed++;
            }
    }
    return 0;
}
