// Sure catches by distance: n cities in a row (1 <= n <= 101) hold 0 or 1 offender each; an
// observer in city a learns, for each distance, how many offenders live that far away but not on
// which side. Offenders are certain in city a itself, at a distance with two cities when both
// hold one, and at a distance with one city whenever it holds one. Prints the number of certain
// offenders, with no newline.
// Input: "n a", then the n values. Cost: O(n).
#include <cstdio>

int n, a;
int t[102];  // offenders at positions 1..n

int main() {
    if (scanf("%d%d", &n, &a) != 2) return 0;
    if (n < 0 || n > 101) {
        fprintf(stderr, "n = %d is outside 0..101\n", n);
        return 2;
    }
    if (a < 1 || a > n) {
        fprintf(stderr, "a = %d is outside 1..%d\n", a, n);
        return 2;
    }
    for (int i = 1; i <= n; i++)
        if (scanf("%d", &t[i]) != 1) break;
    int count = t[a] == 1 ? 1 : 0;
    int d = 1;
    for (; d < a && d <= n - a; d++)  // both cities at distance d exist
        if (t[a - d] == 1 && t[a + d] == 1) count += 2;
    if (a < n - a + 1) {  // the row extends further to the right
        for (; d <= n - a; d++)
            if (t[a + d] == 1) count++;
    } else {
        for (; d <= a - 1; d++)
            if (t[a - d] == 1) count++;
    }
    printf("%d", count);
    return 0;
}
