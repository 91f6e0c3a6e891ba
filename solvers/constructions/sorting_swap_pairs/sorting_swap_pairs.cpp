// Sorting swap pairs: index pairs that sort any n arrays of length m at once, whatever they
// hold (each pair exchanges positions i and j where they are out of order).
// Keywords: sorting network, compare-exchange, selection sort, swap sequence, sort many arrays,
// swaps, index pairs, ascending or descending, bubble sort, sort all arrays with the same swaps.
// Input: n m k, 1 <= n <= 1000, 1 <= m <= 100, k 0 (ascending) or 1 (descending), then n * m
// integers, each within 32 bits (-2^31 .. 2^31 - 1).
// Output: the number of pairs m(m - 1)/2 and a newline, then each pair "i j" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: all pairs i < j in order, a selection sort that works for any array; reversed for
// descending order. The arrays are read but do not change the answer.
// Cost: O(n * m + m^2).
#include <climits>
#include <cstdio>
#include <cstdlib>

int arrays[1000][100];

// Reads one integer in lo..hi, wide so that a number too long for 32 bits cannot wrap into range;
// refuses a missing, unreadable or out-of-range value (one line on standard error, exit status 2).
static long long readInt(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "sorting_swap_pairs: expected %s, an integer\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "sorting_swap_pairs: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return v;
}

int main() {
    int n = (int)readInt("n", 1, 1000);
    int m = (int)readInt("m", 1, 100);
    int k = (int)readInt("k", 0, 1);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < m; j++) arrays[i][j] = (int)readInt("an array value", INT_MIN, INT_MAX);
    printf("%d\n", m * (m - 1) / 2);
    for (int i = 1; i <= m; i++)
        for (int j = i + 1; j <= m; j++)
            if (k == 0)
                printf("%d %d\n", i, j);
            else
                printf("%d %d\n", j, i);
    return 0;
}
