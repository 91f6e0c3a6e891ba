// Fewest removals in a right-to-left chain: points at distinct positions 0..10^6 with reaches are
// processed right to left, each removing the points to its left within its reach; any number of
// the rightmost points may be removed first. Prints the least total number removed.
// Input: n, then n pairs "position reach". Output: the minimum and a newline.
// Cost: one pass over all 10^6 + 1 positions.
#include <cstdio>

int ai[1000027];     // reach of the point at each position
int bi[1000027];     // 1 where a point stands
int table[1000027];  // points at positions <= x that stay when x is the rightmost processed

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    for (int i = 0; i < n; i++) {
        int pos, reach;
        if (scanf("%d%d", &pos, &reach) != 2) break;
        if (pos < 0 || pos > 1000000 || reach < 0) {
            fprintf(stderr, "point %d with reach %d is outside positions 0..1000000 or reaches backwards\n",
                    pos, reach);
            return 2;
        }
        ai[pos] = reach;
        bi[pos] = 1;
    }
    for (int x = 0; x <= 1000000; x++) {
        long long y = (long long)x - ai[x] - 1;
        if (y < 0) y = 1000001;  // nothing stays to the left: entry 1000001 is always 0
        table[x] = table[y] + (bi[x] ? 1 : 0);
    }
    int best = 0;
    for (int x = 0; x <= 1000000; x++)
        if (table[x] > best) best = table[x];
    printf("%d\n", n - best);
    return 0;
}
