// Lowbit sum set: chooses distinct integers from 1..limit whose lowbits (largest power of two
// dividing each) add up to sum (both 1..100000), or prints -1. Class by class (lowbit p: p, 3p,
// 5p, ...) it takes every number but the last, and the last only when the remainder needs bit p.
// Input: "sum limit". Output: the count and a newline, then the numbers each followed by a blank,
// no final newline; or "-1". Cost: O(limit).
#include <cstdio>

int chosen[1000000];
int cnt;

int main() {
    int sum, limit;
    if (scanf("%d %d", &sum, &limit) != 2) return 0;
    if (limit > 1000000) {
        fprintf(stderr, "limit = %d exceeds the 1000000 entries of the chosen table\n", limit);
        return 2;
    }
    int r = sum;
    // p and x in 64 bits so that doubling near the top of the int range cannot overflow.
    for (long long p = 1; r != 0 && p <= limit; p *= 2)
        for (long long x = p; x <= limit; x += 2 * p)
            if (r != 0 && ((r & p) != 0 || x + 2 * p <= limit)) {
                chosen[cnt++] = (int)x;
                r -= (int)p;
            }
    if (r != 0) {
        printf("-1");
        return 0;
    }
    printf("%d\n", cnt);
    for (int i = 0; i < cnt; i++) printf("%d ", chosen[i]);
    return 0;
}
