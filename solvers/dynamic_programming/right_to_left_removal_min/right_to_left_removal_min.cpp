// Fewest removals in a right-to-left chain: the fewest points removed in total when points are
//   processed right to left, each removing the points to its left within its reach, after any
//   number of the rightmost points are removed first.
// Keywords: beacons, destruction chain, points on a line, reach, dynamic programming, destroy
// beacons, add a beacon, chain destruction.
// Input: the count n, 0 <= n <= 1000001, then n pairs position reach: distinct positions
//   0..1000000 and reaches 0..2147483647.
// Output: the minimum with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: table[x] counts the points at positions <= x that stay when x is the rightmost point
//   processed; the best start leaves the most.
// Cost: one pass over the positions up to the rightmost point: past it no point stands, so every
//   entry repeats the one before and the best is found within.
#include <cstdio>
#include <cstdlib>

int ai[1000027];     // reach of the point at each position
int bi[1000027];     // 1 where a point stands
int table[1000027];  // points at positions <= x that stay when x is the rightmost processed
int top = -1;        // the rightmost position that holds a point

int main() {
    long long n;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n) != 1) {
        fprintf(stderr, "right_to_left_removal_min: expected the count n\n");
        return 2;
    }
    // Distinct positions 0..10^6 allow at most 10^6 + 1 points.
    if (n < 0 || n > 1000001) {
        fprintf(stderr, "right_to_left_removal_min: n = %lld is outside 0..1000001\n", n);
        return 2;
    }
    for (long long i = 0; i < n; i++) {
        long long pos, reach;
        if (scanf("%lld%lld", &pos, &reach) != 2) {
            fprintf(stderr, "right_to_left_removal_min: expected %lld pairs position reach\n", n);
            return 2;
        }
        if (pos < 0 || pos > 1000000 || reach < 0 || reach > 2147483647) {
            fprintf(stderr,
                    "right_to_left_removal_min: point %lld with reach %lld is outside positions "
                    "0..1000000 or reaches 0..2147483647\n",
                    pos, reach);
            return 2;
        }
        if (bi[pos]) {
            fprintf(stderr, "right_to_left_removal_min: two points stand at position %lld\n", pos);
            return 2;
        }
        ai[pos] = (int)reach;
        bi[pos] = 1;
        if (pos > top) top = (int)pos;
    }
    for (int x = 0; x <= top; x++) {
        long long y = (long long)x - ai[x] - 1;
        if (y < 0) y = 1000001;  // nothing stays to the left: entry 1000001 is always 0
        table[x] = table[y] + (bi[x] ? 1 : 0);
    }
    int best = 0;
    for (int x = 0; x <= top; x++)
        if (table[x] > best) best = table[x];
    printf("%d\n", (int)n - best);
    return 0;
}
