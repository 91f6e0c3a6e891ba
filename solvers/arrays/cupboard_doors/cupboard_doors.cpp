// Cupboard doors: the fewest single-door changes after which all left doors of n cupboards
// share one state and all right doors share one state.
// Keywords: cupboards, doors, open or closed, majority, fewest changes, kitchen, kitchen cupboards,
// left and right doors, open or close, minimum seconds, make all the same.
// Input: n, 1 <= n <= 2^31-1, then n lines "left right", each door state an integer in
// -2^31..2^31-1 (0 closed, any other value open).
// Output: the least cost with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: tries the four target combinations and keeps the cheapest, which is
// min(L0, L1) + min(R0, R1).
// Cost: one pass over the n cupboards; no tables.
#include <climits>
#include <cstdio>
#include <cstdlib>

int n;
int L1, L0, R1, R0;  // left doors open / closed, right doors open / closed
long long cost[4];   // a cost is a sum of two counts of up to n each, so 64-bit

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "cupboard_doors: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the cupboard count n");
    if (v < 1 || v > 2147483647LL) {
        fprintf(stderr, "cupboard_doors: n = %lld is outside 1..2^31-1\n", v);
        exit(2);
    }
    n = (int)v;
    for (int i = 0; i < n; i++) {
        long long left, right;
        if (scanf("%lld %lld", &left, &right) != 2) refuse("expected n lines \"left right\"");
        if (left < INT_MIN || left > INT_MAX || right < INT_MIN || right > INT_MAX)
            refuse("a door state is outside the 32-bit range");
        if (left != 0)
            L1++;
        else
            L0++;
        if (right != 0)
            R1++;
        else
            R0++;
    }
    cost[0] = (long long)L0 + R1;  // left doors opened, right doors closed
    cost[1] = (long long)L1 + R0;
    cost[2] = (long long)L0 + R0;
    cost[3] = (long long)L1 + R1;
    // The starting minimum must exceed every cost for any n, so no fixed small bound.
    long long best = LLONG_MAX;
    for (int i = 0; i < 4; i++)
        if (cost[i] <= best) best = cost[i];
    printf("%lld", best);
    return 0;
}
