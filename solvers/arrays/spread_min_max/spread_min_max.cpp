// Spread min max: the largest distance between the positions of 1 and n in a permutation of 1..n
// after exchanging exactly one pair of entries.
// Keywords: permutation, one swap, exchange two entries, minimum and maximum, distance apart,
// distance between 1 and n, maximize distance.
// Input: an integer n, 2 <= n <= 2147483647, then n integers, a permutation of 1..n (each value
// in 1..n, no value twice).
// Output: the largest distance with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the best exchange moves one extreme to an end, so the answer is the largest of each
// extreme's distance from the left end and from the right end.
// Cost: O(n) time, one int and one byte per value of memory.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

int n;
std::vector<int> ara;  // the permutation, grown as its values are read
int cand[4];           // the four candidate distances

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
// The value that is wrong, when there is one, follows the text as " = v".
[[noreturn]] static void refuse(const char *what, const char *name = nullptr, long long v = 0) {
    if (name != nullptr)
        fprintf(stderr, "spread_min_max: %s = %lld %s\n", name, v, what);
    else
        fprintf(stderr, "spread_min_max: %s\n", what);
    exit(2);
}

// Reads one integer into 64 bits, so that a number too long for 32 bits cannot wrap into range.
static long long readInt(const char *missing) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) refuse(missing);
    return v;
}

int main() {
    long long count = readInt("expected an integer n");
    if (count < 2 || count > 2147483647) refuse("is outside 2..2147483647", "n", count);
    n = (int)count;
    // The table grows with the values actually read: a huge n followed by end of input allocates
    // nothing up front.
    for (int i = 0; i < n; i++) {
        long long v = readInt("expected n values");
        if (v < 1 || v > n) refuse("is outside 1..n", "value", v);
        ara.push_back((int)v);
    }
    std::vector<char> seen(ara.size() + 1, 0);
    for (int v : ara) {
        if (seen[v]) refuse("appears twice: the values must be a permutation", "value", v);
        seen[v] = 1;
    }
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
