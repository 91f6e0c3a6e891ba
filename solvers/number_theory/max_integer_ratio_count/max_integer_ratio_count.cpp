// Pairs reaching the largest integer ratio: over all pairs (a_i, b_j) whose ratio b_j / a_i is an
// integer, how many reach the largest such ratio.
// Keywords: gear ratio, integer ratio, bicycle gears, divisibility, pairs, largest ratio, integer
// gear ratio, count pairs.
// Input: n, then the n integers a_1..a_n, then m, then the m integers b_1..b_m; 1 <= n, m <= 52,
// every value 1 .. 2^31 - 1, and at least one pair with an integer ratio.
// Output: the count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass finds the largest integer ratio, a second counts the pairs reaching it.
// Cost: two passes over at most 52 * 52 pairs.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int a[52];        // the first list
int b[52];        // the second list
int n, m;         // their lengths
int largest = 0;  // the largest integer ratio found
int count;        // pairs reaching it

// Reads one integer; refuses it when missing, unreadable or outside 1..hi. It is read into 64 bits
// so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "max_integer_ratio_count: expected n, n values, m and m values\n");
        exit(2);
    }
    if (v < 1 || v > hi) {
        fprintf(stderr, "max_integer_ratio_count: %s = %lld is outside 1..%lld\n", name, v, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", 52);  // the capacity of a
    for (int i = 0; i < n; i++) a[i] = readInt("a value", INT_MAX);
    m = readInt("m", 52);  // the capacity of b
    for (int j = 0; j < m; j++) b[j] = readInt("b value", INT_MAX);
    for (int j = 0; j < m; j++)
        for (int i = 0; i < n; i++)
            if (b[j] % a[i] == 0 && b[j] / a[i] >= largest) largest = b[j] / a[i];
    if (largest == 0) {  // every ratio of positive values is at least 1
        fprintf(stderr, "max_integer_ratio_count: no pair has an integer ratio\n");
        return 2;
    }
    for (int j = 0; j < m; j++)
        for (int i = 0; i < n; i++)
            if (b[j] % a[i] == 0 && b[j] / a[i] == largest) count++;
    printf("%d", count);
    return 0;
}
