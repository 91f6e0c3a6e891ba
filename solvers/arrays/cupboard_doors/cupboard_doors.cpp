// Cupboard doors: reads n cupboards, each with a left and a right door state (0 closed, any other
// value open), and prints the fewest single-door changes after which all left doors share one
// state and all right doors share one state, with no newline after it. Tries the four target
// combinations and keeps the cheapest, which is min(L0, L1) + min(R0, R1).
// Cost: one pass over the n cupboards; no tables.
#include <climits>
#include <cstdio>

int n;
int L1, L0, R1, R0;  // left doors open / closed, right doors open / closed
long long cost[4];   // a cost is a sum of two counts of up to n each, so 64-bit

int main() {
    if (scanf("%d", &n) != 1) return 0;
    for (int i = 0; i < n; i++) {
        int left = 0, right = 0;
        if (scanf("%d %d", &left, &right) != 2) break;
        if (left != 0) L1++; else L0++;
        if (right != 0) R1++; else R0++;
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
