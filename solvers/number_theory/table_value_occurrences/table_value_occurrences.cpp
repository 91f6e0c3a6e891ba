// Table value occurrences: the number of cells (i, j) of the n x n table with cell value i * j
// equal to x.
// Keywords: multiplication table, divisors, count occurrences, cells equal to x.
// Input: two integers n x, each a signed 64-bit value (-2^63..2^63-1); n <= 0 leaves the table
// empty and x <= 0 is in no cell.
// Output: the count with "%ld", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: divisor pairs i, x / i with i up to min(n, sqrt(x)).
// Cost: min(n, sqrt(x)) loop steps: about 3*10^9 divisions for n and x near 2^63.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long n, x;  // the instance, as read

int main() {
    errno = 0;
    if (scanf("%ld %ld", &n, &x) != 2) {
        fprintf(stderr, "table_value_occurrences: expected two integers n x\n");
        exit(2);
    }
    if (errno == ERANGE) {
        fprintf(stderr, "table_value_occurrences: a value is outside the 64-bit range\n");
        exit(2);
    }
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
