// Decreasing test array: a test of length n for a sorting routine, the values n, n - 1, ..., 1;
// none exists for n = 1 or 2.
// Keywords: test array, sorting routine, counter-example, decreasing sequence, reverse order,
// counterexample, sorting bug, test that breaks sorting, wrong sort, decreasing array.
// Input: one integer n, 1 <= n <= 50.
// Output: "-1" for n <= 2, else the values each followed by a blank; a newline ends the line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: n <= 2 answers -1; otherwise one loop prints n down to 1.
// Cost: O(n).
#include <cstdio>

int main() {
    long long n;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n) != 1) {
        fprintf(stderr, "decreasing_test_array: expected one integer n\n");
        return 2;
    }
    if (n < 1 || n > 50) {
        fprintf(stderr, "decreasing_test_array: n = %lld is outside 1..50\n", n);
        return 2;
    }
    if (n < 3) {
        printf("-1\n");
        return 0;
    }
    for (int v = (int)n; v >= 1; v--) printf("%d ", v);
    printf("\n");
    return 0;
}
