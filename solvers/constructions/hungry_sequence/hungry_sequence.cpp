// Hungry sequence: n strictly increasing positive integers (1 <= n <= 100000) in which no later
// element is divisible by an earlier one: n + 1, n + 2, ..., 2n (any proper multiple is at least
// 2(n + 1)). Input: n. Output: the values, each followed by a blank, no newline. Cost: O(n).
#include <cstdio>
#include <cstdlib>

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    if (n < 1) return 0;
    // 64-bit values: 2n passes 2^31 for n above 2^30.
    long long *seq = (long long *)malloc((size_t)n * sizeof(long long));
    if (seq == NULL) {
        fprintf(stderr, "no memory for %d values\n", n);
        return 2;
    }
    seq[0] = (long long)n + 1;
    for (int i = 1; i < n; i++) seq[i] = seq[i - 1] + 1;  // never a multiple: every value is >= 2
    for (int i = 0; i < n; i++) printf("%lld ", seq[i]);
    return 0;
}
