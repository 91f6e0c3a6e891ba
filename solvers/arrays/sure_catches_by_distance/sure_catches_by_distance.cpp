// Sure catches by distance: how many offenders an observer in a row of cities can be certain of,
// knowing only how many live at each distance.
// Keywords: offenders in cities, detector, distance counts, certain arrests, row of cities,
// criminals, police, catch criminals.
// Input: two integers n a, 1 <= a <= n <= 101, then n integers t_1..t_n, each 0 or 1 (the
// offenders in cities 1..n); the observer is in city a.
// Output: the number of certain offenders with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: offenders are certain in city a itself, at a distance with two cities when both hold
// one, and at a distance with one city whenever it holds one.
// Cost: O(n).
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int n, a;
int t[102];  // offenders at positions 1..n

// Reads one integer of the instance; refuses it when missing, unreadable or outside lo..hi. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "sure_catches_by_distance: expected an integer %s\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "sure_catches_by_distance: %s = %lld is outside %lld..%lld\n", name, v, lo,
                hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", 1, 101);
    a = readInt("a", 1, n);
    for (int i = 1; i <= n; i++) t[i] = readInt("t_i", 0, 1);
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
