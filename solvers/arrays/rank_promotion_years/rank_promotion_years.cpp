// Rank promotion years: on a ladder of n ranks where rising from rank i to i + 1 takes t_i years,
// prints the years from rank a to rank b, the sum t_a + ... + t_(b-1).
// Input: n (2 <= n <= 100), the n - 1 durations (each 1..100), then "a b" (1 <= a <= b <= n).
// Output: the sum, no newline. Cost: one pass over at most 99 steps.
#include <cstdio>

int t[100];  // t[1..n-1]; position 0 holds nothing. Capacity: n <= 100

int main() {
    int n, a, b;
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 100) {
        fprintf(stderr, "n = %d is outside 0..100\n", n);
        return 2;
    }
    for (int i = 1; i <= n - 1; i++) scanf("%d", &t[i]);
    if (scanf("%d %d", &a, &b) != 2) return 0;
    if (a < 1 || b > n) {  // the steps a..b-1 must lie in t[1..n-1]
        fprintf(stderr, "ranks %d and %d are outside 1..%d\n", a, b, n);
        return 2;
    }
    int sum = 0;
    for (int i = a; i <= b - 1; i++) sum += t[i];
    printf("%d", sum);
    return 0;
}
