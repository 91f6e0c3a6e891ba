// Pylon start energy: the fewest coins to raise the start pylon so that a jumper crossing a
// row of pylons never has negative energy, which is the greatest pylon height.
// Keywords: pylons, jumping, energy, heights, maximum, coins, platform game, jumping over pylons,
// energy never negative, minimum coins.
// Input: n, 1 <= n <= 500000, then n heights, each 1 <= h <= 2^31-1.
// Output: the greatest height with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the energy at a pylon is the start height minus its height, so the answer is the
// largest height.
// Cost: O(n); a table of 500000 ints.
#include <cstdio>
#include <cstdlib>

int n;
int ara[500000];  // the heights, in row order

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "pylon_start_energy: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the pylon count n");
    if (v < 1 || v > 500000) {
        fprintf(stderr, "pylon_start_energy: n = %lld is outside 1..500000\n", v);
        exit(2);
    }
    n = (int)v;
    for (int i = 0; i < n; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected n heights");
        if (v < 1 || v > 2147483647LL) {
            fprintf(stderr, "pylon_start_energy: height %lld is outside 1..2^31-1\n", v);
            exit(2);
        }
        ara[i] = (int)v;
    }
    int mx = 0;
    for (int i = 0; i < n; i++)  // every height, the last one included
        if (ara[i] > mx) mx = ara[i];
    printf("%d", mx);
    return 0;
}
