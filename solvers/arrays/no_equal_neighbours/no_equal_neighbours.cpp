// No equal neighbours: whether the values of an array can be reordered so that no two
// neighbouring positions hold equal values.
// Keywords: rearrange, adjacent equal elements, most frequent value, majority, array, no two
// adjacent equal, rearrange array, adjacent duplicates, reorder so neighbours differ.
// Input: n, 1 <= n <= 1002, then n values, each an integer in -2^31..2^31-1.
// Output: "YES" when no value occurs more than ceil(n/2) times, else "NO"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: for every position, how often its value occurs; the largest count against ceil(n/2).
// Cost: n * n comparisons, about 10^6 at the limit.
#include <cstdio>
#include <cstdlib>

int n;
int a[1002];  // capacity: n <= 1002
int limit, largest;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "no_equal_neighbours: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the count n");
    if (v < 1 || v > 1002) {
        fprintf(stderr, "no_equal_neighbours: n = %lld is outside 1..1002\n", v);
        exit(2);
    }
    n = (int)v;
    for (int i = 0; i < n; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected n values");
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "no_equal_neighbours: value %lld is outside the 32-bit range\n", v);
            exit(2);
        }
        a[i] = (int)v;
    }
    limit = (n % 2 == 1) ? (n + 1) / 2 : n / 2;
    for (int p = 0; p < n; p++) {
        int cnt = 0;
        for (int q = 0; q < n; q++)
            if (a[q] == a[p]) cnt++;
        if (cnt > largest) largest = cnt;
    }
    printf(largest > limit ? "NO" : "YES");
    return 0;
}
