// Closest window spread: the smallest difference between the largest and the smallest of n
// values chosen from m given values.
// Keywords: puzzles, smallest range, sliding window, sorting, choose n of m, teacher gifts,
// minimize max minus min, puzzles for children, window of sorted values.
// Input: "n m", 1 <= n <= m <= 54, then m values, each 1 <= v <= 2^31-1.
// Output: the smallest difference with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: after sorting (qsort), the best choice is n consecutive values, so a window slides
// over them.
// Cost: qsort of at most 54 values and one pass of windows.
#include <cstdio>
#include <cstdlib>

int n, m;
int value[54];  // capacity: m <= 54
int best = 2147483647;

// Ascending order; the values are positive, so the difference cannot overflow.
int cmp(const void *x, const void *y) {
    return *(const int *)x - *(const int *)y;
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "closest_window_spread: %s\n", what);
    exit(2);
}

int main() {
    long long vn, vm;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &vn, &vm) != 2) refuse("expected two integers n m");
    if (vm < 1 || vm > 54) {
        fprintf(stderr, "closest_window_spread: m = %lld is outside 1..54\n", vm);
        exit(2);
    }
    // A window of n values ends at position p + n - 1, which lies before the table for n < 1.
    if (vn < 1 || vn > vm) {
        fprintf(stderr, "closest_window_spread: n = %lld is outside 1..m\n", vn);
        exit(2);
    }
    n = (int)vn, m = (int)vm;
    for (int i = 0; i < m; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) refuse("expected m values");
        if (v < 1 || v > 2147483647LL) {
            fprintf(stderr, "closest_window_spread: value %lld is outside 1..2^31-1\n", v);
            exit(2);
        }
        value[i] = (int)v;
    }
    qsort(value, m, sizeof(int), cmp);
    for (int p = 0; p <= m - n; p++) {
        int d = value[p + n - 1] - value[p];
        if (d < best) best = d;
    }
    printf("%d", best);
    return 0;
}
