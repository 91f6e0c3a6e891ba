// Equal-sum cuts: counts the cuts of a row of n cells into a non-empty left and right piece whose
// sums are equal, walking the n - 1 cuts left to right with both sums kept up to date.
// Input: n (1 <= n <= 100000), then n integers. Output: the count and a newline.
// Cost: two passes over the row. The side sums are 64-bit: a suffix sum can leave 32 bits even
// when every prefix sum stays inside.
#include <cstdio>

int a[100002];  // the cells, capacity: n <= 100002

int main() {
    int n;
    if (scanf("%d\n", &n) != 1) return 0;
    if (n < 0 || n > 100002) {
        fprintf(stderr, "n = %d is outside 0..100002\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++) scanf("%d", &a[i]);
    long long R = 0;
    for (int i = 1; i < n; i++) R += a[i];
    long long L = a[0];
    int count = 0;
    for (int p = 1; p <= n - 1; p++) {
        if (L == R) count++;  // the cut between cells p - 1 and p
        L = L + a[p];
        R = R - a[p];
    }
    printf("%d\n", count);
    return 0;
}
