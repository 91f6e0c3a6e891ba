// Next round count: n scores in non-increasing order and a place k; a participant advances with a
// score at least the k-th place's score and positive. Prints how many advance.
// Input: "n k" (1 <= k <= n), then n non-negative scores. Output: the count, no newline.
// Cost: one pass, n ints of memory.
#include <cstdio>
#include <cstdlib>

int main() {
    int n, k;
    if (scanf("%d %d", &n, &k) != 2) return 0;
    if (n < 1 || k < 1 || k > n) {
        fprintf(stderr, "n = %d, k = %d: place k must lie in 1..n\n", n, k);
        return 2;
    }
    int *s = (int *)calloc(n, sizeof(int));  // s[i - 1] holds the score s_i
    if (s == nullptr) {
        fprintf(stderr, "no memory for %d scores\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++) scanf("%d", &s[i]);
    int count = 0;
    for (int i = 0; i < n; i++)
        if (s[i] >= s[k - 1] && s[i] > 0) count++;
    printf("%d", count);
    return 0;
}
