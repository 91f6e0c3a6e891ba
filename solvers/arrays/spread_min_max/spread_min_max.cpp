// Spread min max: the largest possible distance between the positions of 1 and n in a
// permutation of 1..n after exchanging exactly one pair of entries.
// Keywords: permutation, one swap, minimum and maximum, distance, positions, extremes.
// Input: n, 2 <= n <= 2^31-1, then a permutation of 1..n (n distinct values, each in 1..n).
// Output: the largest distance with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the best exchange moves one extreme to an end, so the answer is the largest of each
// extreme's distance from the left end and from the right end.
// Cost: O(n) time; memory for the n values and a table of seen values.
#include <cstdio>
#include <cstdlib>
#include <vector>

int n;
int *ara;      // the permutation, n entries, allocated once n is known
int cand[4];   // the four candidate distances

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "spread_min_max: %s\n", what);
    exit(2);
}

// Reads one 32-bit field wide, so that 4294967297 cannot wrap into range.
static int readInt(const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) refuse(what);
    if (v < -2147483648LL || v > 2147483647LL) {
        fprintf(stderr, "spread_min_max: %lld is outside the 32-bit range\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("expected the count n");
    if (n < 2) {
        fprintf(stderr, "spread_min_max: n = %d is outside 2..2^31-1\n", n);
        exit(2);
    }
    // The values are collected as they are read, so that a large n followed by end of input is
    // refused without first allocating for n.
    std::vector<int> values;
    for (int i = 0; i < n; i++) {
        int v = readInt("expected n values");
        if (v < 1 || v > n) {
            fprintf(stderr, "spread_min_max: value %d is outside 1..n\n", v);
            exit(2);
        }
        values.push_back(v);
    }
    std::vector<char> seen((size_t)n + 1, 0);  // all n values were read, so this is no larger
    for (int v : values) {
        if (seen[v]) refuse("the values are not a permutation: one repeats");
        seen[v] = 1;
    }
    ara = values.data();
    int minPos = 0, maxPos = 0;
    for (int i = 1; i < n; i++) {
        if (ara[i] < ara[minPos]) minPos = i;
        if (ara[i] > ara[maxPos]) maxPos = i;
    }
    cand[0] = minPos;
    cand[1] = maxPos;
    cand[2] = n - 1 - minPos;
    cand[3] = n - 1 - maxPos;
    for (int i = 0; i < 3; i++)  // exchange sort, largest first
        for (int j = i + 1; j < 4; j++)
            if (cand[i] < cand[j]) {
                int t = cand[i];
                cand[i] = cand[j];
                cand[j] = t;
            }
    printf("%d", cand[0]);
    return 0;
}
