// Gravity flip sort: the column heights of a row of cube towers after gravity turns to pull
// to the right, that is the heights sorted ascending.
// Keywords: sorting, ascending order, columns of cubes, gravity, heights, gravity switch, toy
// cubes, columns, sort ascending, gravity to the right.
// Input: n, 1 <= n <= 2^31-1, then n heights, each an integer in -2^31..2^31-1.
// Output: the heights in ascending order, the first n - 1 each followed by a blank, the last
// followed by a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the heights are read into a table and put in ascending order with std::sort, the order
// gravity to the right leaves the columns in.
// Cost: one sort, O(n log n); memory for the n heights.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int n;
std::vector<int> h;  // the heights; grows with the heights actually read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "gravity_flip_sort: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the column count n");
    // The last height is printed unconditionally, so there must be at least one.
    if (v < 1 || v > 2147483647LL) {
        fprintf(stderr, "gravity_flip_sort: n = %lld is outside 1..2^31-1\n", v);
        exit(2);
    }
    n = (int)v;
    for (int i = 0; i < n; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected n heights");
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "gravity_flip_sort: height %lld is outside the 32-bit range\n", v);
            exit(2);
        }
        h.push_back((int)v);
    }
    std::sort(h.begin(),
              h.end());  // the same ascending order a selection sort settles, without n^2 time
    for (int i = 0; i <= n - 2; i++) printf("%d ", h[i]);
    printf("%d\n", h[n - 1]);
    return 0;
}
