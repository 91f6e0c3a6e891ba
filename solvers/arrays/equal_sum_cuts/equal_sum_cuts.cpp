// Equal-sum cuts: how many cuts split a row of n cells into a non-empty left and right piece
// whose sums are equal.
// Keywords: prefix sums, equal halves, cutting a strip, partition, array, cut a stripe, equal sums,
// prefix sum, left and right pieces, number of ways to cut.
// Input: n, 1 <= n <= 100000, then n integers, each in -2^31..2^31-1, such that every prefix
// sum a_0 + ... + a_i stays in -2^31..2^31-1.
// Output: the count with "%d", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the n - 1 cuts walked left to right with both side sums kept up to date; the side
// sums are 64-bit, since a suffix sum can leave 32 bits even when every prefix sum stays inside.
// Cost: two passes over the row; a table of 100002 ints.
#include <cstdio>
#include <cstdlib>

int a[100002];  // the cells, capacity: n <= 100000

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "equal_sum_cuts: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld\n", &v) != 1) refuse("expected the cell count n");
    if (v < 1 || v > 100000) {
        fprintf(stderr, "equal_sum_cuts: n = %lld is outside 1..100000\n", v);
        exit(2);
    }
    int n = (int)v;
    long long prefix = 0;
    for (int i = 0; i < n; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected n cell values");
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "equal_sum_cuts: cell value %lld is outside the 32-bit range\n", v);
            exit(2);
        }
        a[i] = (int)v;
        prefix += v;
        if (prefix < -2147483648LL || prefix > 2147483647LL)
            refuse("a prefix sum leaves the 32-bit range");
    }
    long long R = 0;
    for (int i = 1; i < n; i++) R += a[i];
    long long L = a[0];
    int count = 0;
    for (int p = 1; p <= n - 1; p++) {
        if (L == R) count++;  // the cut between cells p - 1 and p
        L = L + a[p];
        R = R - a[p];
    }
    printf("%d\n", count);
    return 0;
}
