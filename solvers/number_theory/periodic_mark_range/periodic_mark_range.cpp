// Marked positions in a window of a period-7 pattern: the pattern repeats five unmarked positions
// then two marked ones; a window of n consecutive positions may start anywhere. Prints the fewest
// and the most marked positions the window can hold.
// Input: n >= 1 (32-bit). Output: "min max", no newline. Cost: constant.
#include <cstdio>

int n;  // the instance, as read

int main() {
    if (scanf("%d", &n) != 1) return 0;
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
