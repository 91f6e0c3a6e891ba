// Good matrix sum: reads an odd n (1 <= n <= 101) and an n x n matrix of values 0..100 row by row,
// and prints with "%d\n" the sum of its good elements: those on either diagonal, the middle row
// or the middle column, each counted once. The matrix is summed as it is read, not stored.
// Cost: O(n^2).
#include <cstdio>

int n;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    int mid = (n + 1) / 2;
    int total = 0, centre = 0;
    bool more = true;
    for (int i = 1; i <= n && more; i++)
        for (int j = 1; j <= n; j++) {
            int v;
            if (scanf("%d", &v) != 1) {
                more = false;
                break;
            }
            if (i == j) total += v;
            if (j == mid) total += v;
            if (i == mid) total += v;
            if (i + j == n + 1) total += v;
            if (i == mid && j == mid) centre = v;
        }
    // The centre lies on all four lines; every other good element on exactly one.
    printf("%d\n", total - 3 * centre);
    return 0;
}
