// Idle power total: energy a laptop uses from the start of its first working period to the end of
// its last. Working it draws P1 per minute; after T1 idle minutes P2 per minute; after T2 more
// idle minutes P3 per minute. Input: "n P1 P2 P3 T1 T2", then n periods "l r" in increasing time
// order (n <= 1000000). Output: the total as a 64-bit integer, with no newline after it.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

const long MAXN = 1000000;  // capacity of the period tables

long n, p1, p2, p3, t1, t2;
long *l, *r;  // start and end minute of each period, sized from n

// Energy of an idle gap of a minutes: full mode first, then saver, then sleep.
long interval(long a) {
    if (a <= t1) return a * p1;
    long b = a - t1;
    if (b > t2) return t1 * p1 + t2 * p2 + (b - t2) * p3;
    return t1 * p1 + b * p2;
}

int main() {
    if (scanf("%ld %ld %ld %ld %ld %ld ", &n, &p1, &p2, &p3, &t1, &t2) != 6) return 0;
    if (n < 0 || n > MAXN) {
        fprintf(stderr, "n = %ld is outside 0..%ld\n", n, MAXN);
        return 2;
    }
    l = (long *)calloc(n + 1, sizeof(long));
    r = (long *)calloc(n + 1, sizeof(long));
    if (l == NULL || r == NULL) {
        fprintf(stderr, "no memory for %ld periods\n", n);
        return 2;
    }
    for (long i = 0; i < n; i++)
        if (scanf("%ld %ld", &l[i], &r[i]) != 2) break;

    long total = 0;
    for (long i = 0; i < n; i++) total += (r[i] - l[i]) * p1;
    for (long i = 1; i < n; i++) total += interval(l[i] - r[i - 1]);
    printf("%ld", total);
    return 0;
}
