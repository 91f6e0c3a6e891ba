// Two crossing routes: two rows of n houses (2 <= n <= 100) are split by an avenue; walking along
// row r from column j to j + 1 waits a_r[j], crossing the avenue at column i waits b[i]. A walker
// goes from the last house of row 2 to the first house of row 1 and back, crossing once each way
// on two different routes. The cost of the route crossing at each column is computed, and the sum
// of the two smallest is printed, with no newline.
// Input: n, the n - 1 waits of row 1, the n - 1 waits of row 2, the n avenue waits.
// Cost: O(n^2) for the route costs.
#include <cstdio>

int n;
int a[101][2];     // a[j][0], a[j][1]: row-1 and row-2 waits between columns j and j + 1
int b[101];        // avenue waits, columns 1..n
long long d[101];  // route cost per crossing column; 64-bit, as 200 waits can exceed 32 bits
int i;             // the current column

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 100) {
        fprintf(stderr, "n = %d is outside 0..100\n", n);
        return 2;
    }
    for (i = 1; i < n; i++)
        if (scanf("%d", &a[i][0]) != 1) break;
    for (i = 1; i < n; i++)
        if (scanf("%d", &a[i][1]) != 1) break;
    for (i = 1; i <= n; i++)
        if (scanf("%d", &b[i]) != 1) break;
    for (i = 1; i <= n; i++) {
        for (int j = 1; j < i; j++) d[i] += a[j][0];
        d[i] += b[i];
        for (int j = i; j < n; j++) d[i] += a[j][1];
    }
    // partial selection sort: d[1] and d[2] end up the two smallest costs
    for (i = 1; i <= 2; i++)
        for (int j = i + 1; j <= n; j++)
            if (d[j] < d[i]) {
                long long t = d[i];
                d[i] = d[j];
                d[j] = t;
            }
    printf("%lld", d[1] + d[2]);
    return 0;
}
