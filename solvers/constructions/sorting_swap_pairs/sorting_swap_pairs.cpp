// Sorting swap pairs: prints index pairs that sort any n arrays of length m at once (each pair
// exchanges positions i and j when out of order): all pairs i < j in order, a selection sort;
// reversed for descending order (k = 1). The arrays are read but do not matter.
// Input: "n m k", then n * m integers (n <= 1000, m <= 100). Output: m(m - 1)/2, then the pairs.
// Cost: O(n * m + m^2).
#include <cstdio>

int arrays[1000][100];

int main() {
    int n, m, k;
    if (scanf("%d%d%d", &n, &m, &k) != 3) return 0;
    if (n < 0 || n > 1000 || m < 0 || m > 100) {
        fprintf(stderr, "n = %d or m = %d is outside the table (n 0..1000, m 0..100)\n", n, m);
        return 2;
    }
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++)
            if (scanf("%d", &arrays[i][j]) != 1) break;
    printf("%d\n", m * (m - 1) / 2);
    for (int i = 1; i <= m; i++)
        for (int j = i + 1; j <= m; j++)
            if (k == 0) printf("%d %d\n", i, j);
            else printf("%d %d\n", j, i);
    return 0;
}
