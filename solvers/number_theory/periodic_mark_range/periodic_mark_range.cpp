// Marked positions in a window of a period-7 pattern: the pattern repeats five unmarked positions
// then two marked ones; a window of n consecutive positions may start anywhere. The fewest and
// the most marked positions the window can hold.
// Keywords: days off, weekends, period 7, minimum and maximum, marked positions, minimum and
// maximum days off, period of 7 days, rest days, five work days and two days off.
// Input: one integer n, 1 <= n <= 2^31-1.
// Output: "%d %d" with the minimum and the maximum, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: whole periods of 7 give two marks each; of the n mod 7 positions left, the most starts on
// the two marked ones and the fewest covers the five unmarked ones first, so only a sixth is
// marked.
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

int n;  // the instance, as read

int main() {
    long long n64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n64) != 1) {
        fprintf(stderr, "periodic_mark_range: expected one integer n\n");
        exit(2);
    }
    if (n64 < 1 || n64 > INT_MAX) {
        fprintf(stderr, "periodic_mark_range: n is outside 1..2^31-1\n");
        exit(2);
    }
    n = (int)n64;
    int w = n / 7, r = n % 7;  // full periods, positions left over
    int lo = 2 * w, hi = 2 * w;
    // Leftover positions may start on the two marked ones.
    if (r == 1) hi += 1;
    if (r >= 2) hi += 2;
    // Leftover positions may hold all five unmarked ones, but a sixth must be marked.
    if (r == 6) lo += 1;
    printf("%d %d", lo, hi);
    return 0;
}
