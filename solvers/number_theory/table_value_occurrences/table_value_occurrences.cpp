// Table value occurrences: the number of cells (i, j) of the n x n table with cell value i * j
// equal to x. Input: "n x" (64-bit). Output: the count and a newline.
// Cost: min(n, sqrt(x)) loop steps.
#include <cstdio>

long n, x;  // the instance, as read

int main() {
    if (scanf("%ld %ld", &n, &x) != 2) return 0;
    long count = 0;
    // Row i holds x when column x / i exists: 1 <= x / i <= n (every cell is positive). Such
    // rows pair up as i and x / i, so the smaller one runs only up to sqrt(x) (and n): a row
    // i <= sqrt(x) with x / i <= n counts with its partner row x / i, unless the two coincide.
    for (long i = 1; i <= n && i <= x / i; i++) {
        if (x % i != 0) continue;
        long j = x / i;
        if (j <= n) count += j == i ? 1 : 2;
    }
    printf("%ld\n", count);
    return 0;
}
