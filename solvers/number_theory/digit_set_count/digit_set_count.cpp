// Numbers by their digits up to k: how many of n positive integers contain every decimal digit
// 0 .. k.
// Keywords: digits present, contains every digit, all digits 0 to k, digit set, counting numbers,
// contains all digits, every digit 0..k, digit coverage, count numbers.
// Input: n and k, then n integers; 1 <= n <= 2^31 - 1, 0 <= k <= 9 and every integer
// 1 .. 2^31 - 1.
// Output: the count with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a table of ten digit flags, cleared for every number, checked over 0 .. k.
// Cost: at most ten digits per number.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int n, k;      // the count of numbers and the digit bound, as read
int seen[10];  // one flag per decimal digit, cleared for every number

// Reads one integer; refuses it when missing, unreadable or outside lo..hi. It is read into 64 bits
// so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "digit_set_count: expected n k and n integers\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "digit_set_count: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", 1, INT_MAX);  // the numbers are counted as they are read
    k = readInt("k", 0, 9);
    int count = 0;
    for (int i = 0; i < n; i++) {
        int v = readInt("a number", 1, INT_MAX);
        for (int d = 0; d < 10; d++) seen[d] = 0;
        for (; v > 0; v /= 10) seen[v % 10] = 1;
        int all = 1;
        for (int d = 0; d <= k; d++)
            if (!seen[d]) all = 0;
        if (all) count++;
    }
    printf("%d\n", count);
    return 0;
}
