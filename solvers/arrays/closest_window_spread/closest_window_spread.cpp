// Closest window spread: reads n and m (1 <= n <= m <= 54) and m positive values; prints the
// smallest difference between the largest and smallest of n chosen values, with no newline
// after it. After sorting, the best choice is n consecutive values, so a window slides over them.
// Cost: qsort of at most 54 values and one pass of windows.
#include <cstdio>
#include <cstdlib>

int n, m;
int value[54];  // capacity: m <= 54
int best = 2147483647;

// Ascending order; the values are positive, so the difference cannot overflow.
int cmp(const void *x, const void *y) {
    return *(const int *)x - *(const int *)y;
}

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    if (m < 0 || m > 54) { fprintf(stderr, "m = %d is outside 0..54\n", m); return 2; }
    // A window of n values ends at position p + n - 1, which lies before the table for n < 1.
    if (n < 1) { fprintf(stderr, "n = %d is below 1\n", n); return 2; }
    for (int i = 0; i < m; i++) scanf("%d", &value[i]);
    qsort(value, m, sizeof(int), cmp);
    for (int p = 0; p <= m - n; p++) {
        int d = value[p + n - 1] - value[p];
        if (d < best) best = d;
    }
    printf("%d", best);
    return 0;
}
