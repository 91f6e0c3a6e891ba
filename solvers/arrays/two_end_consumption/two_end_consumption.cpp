// Two-end consumption: two consumers eat a row of n pieces from opposite ends at the same speed,
// the left one taking a piece both would start at the same moment; prints how many pieces each
// gets. Instead of simulating time, the consumer with the smaller total so far takes the next piece.
// Input: n (1 <= n <= 100000), then n positive times (each running total stays below 2^31).
// Output: "left right\n". Cost: one pass over the n pieces.
#include <cstdio>

int C[100000];  // consumption times, capacity: n <= 100000

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 100000) {
        fprintf(stderr, "n = %d is outside 0..100000\n", n);
        return 2;
    }
    for (int k = 0; k < n; k++) scanf("%d", &C[k]);
    // The left consumer has already taken piece 0; the right one has taken nothing yet.
    int i = 1, L = C[0];
    int j = n - 1, R = 0;
    while (j >= i) {
        if (R < L) {
            R = R + C[j];
            j = j - 1;
        } else {  // ties go to the left consumer
            L = L + C[i];
            i = i + 1;
        }
    }
    printf("%d %d\n", i, n - i);
    return 0;
}
