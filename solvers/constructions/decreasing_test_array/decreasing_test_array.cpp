// Decreasing test array: a test of length n for a sorting routine, the values n, n - 1, ..., 1;
// none exists for n = 1 or 2. Input: n (1 <= n <= 50). Output: "-1", or the values each followed
// by a blank; a newline ends the line. Cost: O(n).
#include <cstdio>

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    if (n < 3) {
        printf("-1\n");
        return 0;
    }
    for (int v = n; v >= 1; v--) printf("%d ", v);
    printf("\n");
    return 0;
}
