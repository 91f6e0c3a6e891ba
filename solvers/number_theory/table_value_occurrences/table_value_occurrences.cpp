// Table value occurrences: the number of cells (i, j) of the n x n table with cell value i * j
// equal to x. Input: "n x" (64-bit). Output: the count and a newline. Cost: n loop steps.
#include <cstdio>

long n, x;  // the instance, as read

int main() {
    if (scanf("%ld %ld", &n, &x) != 2) return 0;
    long count = 0;
    for (long i = 1; i <= n; i++) {
        // Row i holds x when column x / i exists: 1 <= x / i <= n (every cell is positive).
        if (x % i == 0 && x / i >= 1 && x / i <= n) count++;
        if (i == n) break;  // keeps i from passing the largest long
    }
    printf("%ld\n", count);
    return 0;
}
