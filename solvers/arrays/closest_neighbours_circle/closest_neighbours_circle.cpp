// Closest neighbours in a circle: the positions of two neighbours in a circle of values whose
// values differ the least.
// Keywords: circle, neighbours, adjacent, smallest difference, soldiers in a circle, heights,
// adjacent pair in a circle, minimal difference, neighbouring heights.
// Input: n, 2 <= n <= 102, then n integers, each in -2^31..2^31-1; position n is next to
// position 1.
// Output: the two positions with "%d %d", then a newline; ties keep the first pair found, the
// wrap-around pair (n, 1) first.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass; differences are 64-bit, since two 32-bit values can differ by up to 2^32 - 1.
// Cost: one pass; a table of 102 ints.
#include <cstdio>
#include <cstdlib>

int h[102];  // the values, capacity: n <= 102

static long long absDiff(int u, int v) {
    long long d = (long long)u - v;
    return d < 0 ? -d : d;
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "closest_neighbours_circle: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the count n");
    if (v < 2 || v > 102) {
        fprintf(stderr, "closest_neighbours_circle: n = %lld is outside 2..102\n", v);
        exit(2);
    }
    int n = (int)v;
    for (int p = 0; p < n; p++) {
        if (scanf("%lld", &v) != 1) refuse("expected n values");
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "closest_neighbours_circle: value %lld is outside the 32-bit range\n",
                    v);
            exit(2);
        }
        h[p] = (int)v;
    }
    long long best = absDiff(h[n - 1], h[0]);
    int k = 0;  // 0: the pair (n, 1); p + 1: the pair (p + 1, p + 2)
    for (int p = 0; p <= n - 2; p++) {
        long long d = absDiff(h[p], h[p + 1]);
        if (d < best) {
            best = d;
            k = p + 1;
        }
    }
    printf("%d %d\n", (n + k - 1) % n + 1, k % n + 1);
    return 0;
}
