// Sure catches by distance: how many offenders an observer in city a can be certain of, told
// only how many offenders live at each distance from a row of cities.
// Keywords: criminals, cities in a row, detector, distance counts, certain arrests, police.
// Input: "n a", 1 <= a <= n <= 101, then n values, each 0 or 1 (offenders in cities 1..n).
// Output: the number of certain arrests with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: city a itself is certain; at a distance with two cities both are certain only when
// both hold one; at a distance with one city it is certain whenever it holds one.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int n, a;
int t[102];  // offenders at positions 1..n

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "sure_catches_by_distance: %s\n", what);
    exit(2);
}

// Reads one 32-bit field wide, so that 4294967297 cannot wrap into range.
static int readInt(const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) refuse(what);
    if (v < -2147483648LL || v > 2147483647LL) {
        fprintf(stderr, "sure_catches_by_distance: %lld is outside the 32-bit range\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("expected two integers n a");
    a = readInt("expected two integers n a");
    if (n < 1 || n > 101) {
        fprintf(stderr, "sure_catches_by_distance: n = %d is outside 1..101\n", n);
        exit(2);
    }
    if (a < 1 || a > n) {
        fprintf(stderr, "sure_catches_by_distance: a = %d is outside 1..%d\n", a, n);
        exit(2);
    }
    for (int i = 1; i <= n; i++) {
        t[i] = readInt("expected n values");
        if (t[i] != 0 && t[i] != 1) {
            fprintf(stderr, "sure_catches_by_distance: value %d is neither 0 nor 1\n", t[i]);
            exit(2);
        }
    }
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
