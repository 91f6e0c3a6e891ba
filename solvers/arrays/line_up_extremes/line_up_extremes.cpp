// Line up extremes: the fewest exchanges of neighbours that put a greatest height first and a
// smallest height last in a line.
// Keywords: adjacent swaps, soldiers in a line, maximum to the front, minimum to the back, tallest
// first, shortest last, soldiers lineup, minimum swaps, bubble sort.
// Input: n, 1 <= n <= 205, then n heights, each 1..100.
// Output: the number of exchanges with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the first maximum moves to the front, the last minimum to the back; when they must
// pass each other, one exchange serves both moves.
// Cost: one pass to read, two scans.
#include <cstdio>
#include <cstdlib>

int n;
int a[205];    // heights, capacity: n <= 205
int mi = 200;  // the smallest height (200 is above all), then the position of its last occurrence
int ma = 0;    // the largest height (0 is below all), then the position of its first occurrence
int i;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "line_up_extremes: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the count n");
    if (v < 1 || v > 205) {
        fprintf(stderr, "line_up_extremes: n = %lld is outside 1..205\n", v);
        exit(2);
    }
    n = (int)v;
    for (i = 0; i < n; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected n heights");
        if (v < 1 || v > 100) {
            fprintf(stderr, "line_up_extremes: height %lld is outside 1..100\n", v);
            exit(2);
        }
        a[i] = (int)v;
        if (a[i] < mi) mi = a[i];
        if (a[i] > ma) ma = a[i];
    }
    for (i = 0; i < n; i++)
        if (a[i] == ma) {
            ma = i;
            break;
        }
    for (i = n - 1; i >= 0; i--)
        if (a[i] == mi) {
            mi = i;
            break;
        }
    if (mi < ma)
        printf("%d", n - mi + ma - 2);  // the two moves cross: one exchange counts for both
    else
        printf("%d", n - mi + ma - 1);
    return 0;
}
