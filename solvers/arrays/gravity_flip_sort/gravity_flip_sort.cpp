// Gravity flip sort: reads n (n >= 1) column heights and prints them in ascending order, as the
// columns stand after gravity turns to pull right: the first n - 1 each followed by a blank, the
// last followed by a newline.
// Cost: one sort, O(n log n); a table of n ints.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int n;
int *h;  // the heights; sized from n

int main() {
    if (scanf("%d", &n) != 1) return 0;
    // The last height is printed unconditionally, so there must be at least one.
    if (n < 1) { fprintf(stderr, "n = %d is below 1\n", n); return 2; }
    h = (int *)calloc((size_t)n, sizeof(int));
    if (h == NULL) { fprintf(stderr, "no room for %d heights\n", n); return 2; }
    for (int i = 0; i < n; i++) scanf("%d", &h[i]);
    std::sort(h, h + n);  // the same ascending order a selection sort settles, without n^2 time
    for (int i = 0; i <= n - 2; i++) printf("%d ", h[i]);
    printf("%d\n", h[n - 1]);
    return 0;
}
