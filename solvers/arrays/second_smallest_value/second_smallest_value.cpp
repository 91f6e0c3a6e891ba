// Second smallest value: the smallest value strictly greater than the minimum of a sequence, or
// "NO" when all values are equal. One pass finds the minimum, a second the answer.
// Input: n (n >= 1), then n integers, each at most 100. Output: the answer or "NO", no newline.
// Cost: two passes, n ints of memory.
#include <cstdio>
#include <cstdlib>

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0) {
        fprintf(stderr, "n = %d is negative\n", n);
        return 2;
    }
    int *v = (int *)calloc(n > 0 ? n : 1, sizeof(int));
    if (v == nullptr) {
        fprintf(stderr, "no memory for %d values\n", n);
        return 2;
    }
    int mn = 101, ans = 101;  // 101 lies above every value: "not found yet"
    for (int i = 0; i < n; i++) {
        scanf("%d", &v[i]);
        if (v[i] < mn) mn = v[i];
    }
    for (int i = 0; i < n; i++)
        if (v[i] != mn && v[i] < ans) ans = v[i];
    if (ans == 101)
        printf("NO");
    else
        printf("%d", ans);
    return 0;
}
