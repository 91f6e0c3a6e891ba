// Two crossing routes: the cheapest pair of different routes there and back across an avenue,
// each crossing it once.
// Keywords: street with an avenue, crossing waits, two rows of houses, round trip, two cheapest,
// avenue crossing, traffic lights, waiting time, go to the shop and back, two different routes.
// Input: an integer n, 2 <= n <= 100, then the n - 1 waits of row 1, the n - 1 waits of row 2 and
// the n avenue waits, each in -2147483648..2147483647.
// Output: the sum of the two smallest route costs with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: walking along row r from column j to j + 1 waits a_r[j], crossing the avenue at column
// i waits b[i]; the route from the last house of row 2 to the first house of row 1 crossing at
// each column is costed, and a partial selection sort brings the two smallest costs to the front.
// Cost: O(n^2) for the route costs.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int n;
int a[101][2];     // a[j][0], a[j][1]: row-1 and row-2 waits between columns j and j + 1
int b[101];        // avenue waits, columns 1..n
long long d[101];  // route cost per crossing column; 64-bit, as 200 waits can exceed 32 bits
int i;             // the current column

// Reads one integer of the instance; refuses it when missing, unreadable or outside lo..hi. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "two_crossing_routes: expected an integer %s\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "two_crossing_routes: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", 2, 100);
    for (i = 1; i < n; i++) a[i][0] = readInt("row-1 wait", -2147483648LL, 2147483647);
    for (i = 1; i < n; i++) a[i][1] = readInt("row-2 wait", -2147483648LL, 2147483647);
    for (i = 1; i <= n; i++) b[i] = readInt("avenue wait", -2147483648LL, 2147483647);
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
