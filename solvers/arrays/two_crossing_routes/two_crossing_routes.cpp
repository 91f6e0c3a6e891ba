// Two crossing routes: the least total wait of a walk to the shop and back across a street
// of two rows of houses, crossing the avenue once each way on two different routes.
// Keywords: crossings, traffic lights, avenue, two routes, shortest path, waiting times.
// Input: n, 2 <= n <= 100, then the n - 1 waits of row 1, the n - 1 waits of row 2 and the n
// avenue waits, each an integer in -2^31..2^31-1.
// Output: the sum of the two smallest route costs with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the cost of the route crossing at each column, then a partial selection sort; route
// costs are 64-bit, as 200 waits can exceed 32 bits.
// Cost: O(n^2) for the route costs.
#include <cstdio>
#include <cstdlib>

int n;
int a[101][2];     // a[j][0], a[j][1]: row-1 and row-2 waits between columns j and j + 1
int b[101];        // avenue waits, columns 1..n
long long d[101];  // route cost per crossing column; 64-bit, as 200 waits can exceed 32 bits
int i;             // the current column

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "two_crossing_routes: %s\n", what);
    exit(2);
}

// Reads one 32-bit field wide, so that 4294967297 cannot wrap into range.
static int readInt(const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) refuse(what);
    if (v < -2147483648LL || v > 2147483647LL) {
        fprintf(stderr, "two_crossing_routes: %lld is outside the 32-bit range\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("expected the column count n");
    if (n < 2 || n > 100) {
        fprintf(stderr, "two_crossing_routes: n = %d is outside 2..100\n", n);
        exit(2);
    }
    for (i = 1; i < n; i++) a[i][0] = readInt("expected n - 1 waits of row 1");
    for (i = 1; i < n; i++) a[i][1] = readInt("expected n - 1 waits of row 2");
    for (i = 1; i <= n; i++) b[i] = readInt("expected n avenue waits");
    for (i = 1; i <= n; i++) {
        for (int j = 1; j < i; j++) d[i] += a[j][0];
        d[i] += b[i];
        for (int j = i; j < n; j++) d[i] += a[j][1];
    }
    // partial selection sort: d[1] and d[2] end up the two smallest costs
    for (i = 1; i <= 2; i++)
        for (int j = i + 1; j <= n; j++)
            if (d[j] < d[i]) {
                long long t = d[i];
                d[i] = d[j];
                d[j] = t;
            }
    printf("%lld", d[1] + d[2]);
    return 0;
}
