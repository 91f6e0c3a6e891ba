// Pebble colouring: paints the pebbles of n piles (n, k <= 100; sizes 1..100) with colours 1..k so
// that every colour's counts in any two piles differ by at most one, possible exactly when the
// largest pile exceeds the smallest by at most k. The first min pebbles of every pile get colour 1,
// the extra ones 1, 2, 3, ... Answers every test case until the end of input.
// Output per case: "NO", or "YES" and one line per pile of colours separated by blanks.
// Cost: O(n * 100) per case.
#include <cstdio>

int a[106];  // pile sizes, 1-based

int main() {
    int n, k;
    while (scanf("%d%d", &n, &k) == 2) {
        if (n < 0 || n > 105) {
            fprintf(stderr, "n = %d is outside 0..105\n", n);
            return 2;
        }
        int min = 200, max = -1;  // afresh for every test case
        for (int i = 1; i <= n; i++) {
            if (scanf("%d", &a[i]) != 1) return 0;
            if (a[i] < min) min = a[i];
            if (a[i] > max) max = a[i];
        }
        if (max - min > k) {
            printf("NO\n");
            continue;
        }
        printf("YES\n");
        for (int i = 1; i <= n; i++) {
            int total = a[i];
            for (int j = 1; j <= total; j++) {
                int colour = j <= min ? 1 : j - min;
                printf(j < total ? "%d " : "%d\n", colour);
            }
        }
    }
    return 0;
}
