// Descent count permutation: a permutation of 1..n with exactly k descents (0 <= k < n): the run
// 1 .. n - k - 1 followed by n, n - 1, .., n - k. Answers every pair "n k" until the end of input.
// Output per pair: the n values on one line separated by blanks. Cost: O(n) per pair.
#include <cstdio>

int main() {
    int n, k;
    while (scanf("%d%d", &n, &k) == 2) {
        int cur = n;  // next value of the decreasing run
        for (int i = 1; i <= n - 1; i++) {
            if (k > 0 && k >= n - i) printf("%d ", cur--);
            else printf("%d ", i);
        }
        printf("%d\n", k > 0 ? cur : n);
    }
    return 0;
}
