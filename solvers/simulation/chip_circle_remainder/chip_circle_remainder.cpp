// Chip circle remainder: the chips left when m chips go round a circle of n people, person i taking
//   i chips each lap, until the next person is due more than remain.
// Keywords: chips, circle of people, laps, handing out, remainder, chips around a circle, hand out
// chips.
// Input: two integers n m, 1 <= n <= 50 people and 1 <= m <= 10000 chips.
// Output: the chips left over with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: full laps of n(n+1)/2 chips are dropped by a remainder, then one partial lap.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int n, m;

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "chip_circle_remainder: expected two integers n m\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "chip_circle_remainder: %s = %lld is outside %lld..%lld\n", name, v, lo,
                hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 50);
    m = readValue("m", 1, 10000);
    int total = n * (n + 1) / 2;  // the chips of one full lap
    int r = m % total;            // full laps leave the same state behind
    for (int i = 1; i <= n; i++) {
        if (r < i) break;
        r -= i;
    }
    printf("%d\n", r);
    return 0;
}
