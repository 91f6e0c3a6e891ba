// Lowbit sum set: distinct integers from 1..limit whose lowbits (the largest power of two dividing
// each) add up to sum, or -1 when no such set exists.
// Keywords: lowest set bit, lowbit, powers of two, subset sum, binary, construct a set, sum of
// lowbits, set of numbers, x & -x.
// Input: two integers sum limit, each 1..100000.
// Output: the count and a newline, then the numbers each followed by a blank, no final newline;
// or "-1" with no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: class by class (lowbit p: p, 3p, 5p, ...) take every number but the last, and the last
// only when the remaining amount needs bit p.
// Cost: O(limit).
#include <cstdio>
#include <cstdlib>

int chosen[1000000];
int cnt;

// Reads one integer in 1..100000, wide so that a number too long for 32 bits cannot wrap into
// range; refuses a missing, unreadable or out-of-range value (one line on standard error, exit 2).
static int readInt(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "lowbit_sum_set: expected two integers sum limit\n");
        exit(2);
    }
    if (v < 1 || v > 100000) {
        fprintf(stderr, "lowbit_sum_set: %s = %lld is outside 1..100000\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    int sum = readInt("sum");
    int limit = readInt("limit");
    int r = sum;
    for (int p = 1; r != 0 && p <= limit; p *= 2)
        for (int x = p; x <= limit; x += 2 * p)
            if (r != 0 && ((r & p) != 0 || x + 2 * p <= limit)) {
                chosen[cnt++] = x;
                r -= p;
            }
    if (r != 0) {
        printf("-1");
        return 0;
    }
    printf("%d\n", cnt);
    for (int i = 0; i < cnt; i++) printf("%d ", chosen[i]);
    return 0;
}
