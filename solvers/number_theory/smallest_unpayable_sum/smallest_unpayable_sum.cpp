// Smallest unpayable sum: with banknotes of n distinct values, each without limit, the smallest
// positive sum that cannot be paid exactly, or -1 when every sum can: every sum can be paid when
// a note of value 1 exists, and otherwise 1 cannot.
// Keywords: banknotes, coins, unpayable sum, change, coin problem, cannot be paid, money, Frobenius
// coin problem, change-making.
// Input: n, then n values; n in 0..2^31-1, the values distinct, each -2^31..2^31-1.
// Output: "-1" when a value 1 is present, otherwise "1"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every value is read and checked; a sort of the values read shows whether two are equal.
// Cost: O(n log n) time, one table of the n values, filled as they are read.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

int n;  // number of banknote kinds

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "smallest_unpayable_sum: %s\n", what);
    exit(2);
}

int main() {
    long long n64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n64) != 1) refuse("expected the count n");
    if (n64 < 0 || n64 > INT_MAX) refuse("n is outside 0..2^31-1");
    n = (int)n64;
    // The table grows as values arrive, so a large n followed by end of input allocates little.
    std::vector<int> values;
    bool hasOne = false;
    for (int i = 0; i < n; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) refuse("expected n values");
        if (v < INT_MIN || v > INT_MAX) refuse("a value is outside -2^31..2^31-1");
        if (v == 1) hasOne = true;
        values.push_back((int)v);
    }
    std::sort(values.begin(), values.end());
    if (std::adjacent_find(values.begin(), values.end()) != values.end())
        refuse("two banknote values are equal");
    printf(hasOne ? "-1" : "1");
    return 0;
}
