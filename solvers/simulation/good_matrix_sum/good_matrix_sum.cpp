// Good matrix sum: the sum of the elements on either diagonal, the middle row or the middle column
//   of an odd square matrix, each counted once.
// Keywords: matrix, diagonals, middle row, middle column, good elements, matrix diagonals, main and
// secondary diagonal, middle row and column, odd square matrix.
// Input: an odd integer n, 1 <= n <= 101, then the n * n elements row by row, each 0..100.
// Output: the sum with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the matrix is summed as it is read, not stored; the centre, on all four lines, is
//   counted four times and three of them taken off again.
// Cost: O(n^2).
#include <cstdio>
#include <cstdlib>

long long n;  // read wide, so that 4294967297 cannot wrap into range

int main() {
    if (scanf("%lld", &n) != 1) {
        fprintf(stderr, "good_matrix_sum: expected an integer n\n");
        return 2;
    }
    if (n < 1 || n > 101 || n % 2 == 0) {
        fprintf(stderr, "good_matrix_sum: n = %lld is not an odd number in 1..101\n", n);
        return 2;
    }
    int mid = (int)(n + 1) / 2;
    int total = 0, centre = 0;
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++) {
            long long v;
            if (scanf("%lld", &v) != 1) {
                fprintf(stderr, "good_matrix_sum: expected %lld * %lld elements\n", n, n);
                return 2;
            }
            if (v < 0 || v > 100) {
                fprintf(stderr, "good_matrix_sum: element %lld is outside 0..100\n", v);
                return 2;
            }
            if (i == j) total += (int)v;
            if (j == mid) total += (int)v;
            if (i == mid) total += (int)v;
            if (i + j == n + 1) total += (int)v;
            if (i == mid && j == mid) centre = (int)v;
        }
    // The centre lies on all four lines; every other good element on exactly one.
    printf("%d\n", total - 3 * centre);
    return 0;
}
