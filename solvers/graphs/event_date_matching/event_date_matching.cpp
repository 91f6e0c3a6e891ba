// Event date matching: gives each of n events (n <= 100) a date from its own interval [l, r]
// (dates up to 10^7) so that no two events share a date, by augmenting paths (Kuhn's algorithm).
// Input: n, then n lines "l r". Output: the date of each event, one per line.
// Dates get a slot in a small table only when a search touches them, found by linear search.
// Cost: at most 100 taken dates, so each search meets a free date within 101 steps of an interval.
#include <cstdio>
#include <cstdlib>

long l[101], r[101];  // intervals of events 1..n
long d[10001];        // date held by each slot
long tot;             // slots in use
long f[10001];        // event matched to each slot's date, 0 when free
long hash[10001];     // visit stamp of each slot
long flag;            // stamp of the current search
long ans[101];        // date given to each event

// Index of the slot holding date key, appending a new free slot when there is none.
long find(long key) {
    for (long s = 1; s <= tot; s++)
        if (d[s] == key) return s;
    if (tot >= 10000) {  // cannot happen with at most 100 events: every new slot is taken at once
        fprintf(stderr, "date slot table full\n");
        exit(2);
    }
    tot++;
    d[tot] = key;
    f[tot] = 0;
    hash[tot] = 0;
    return tot;
}

// Augmenting-path search for event index, trying its dates in increasing order.
long match(long index) {
    for (long i = l[index]; i <= r[index]; i++) {
        long s = find(i);
        if (hash[s] == flag) continue;  // already tried in this search
        hash[s] = flag;
        if (f[s] == 0 || match(f[s])) {
            f[s] = index;
            return 1;
        }
    }
    return 0;
}

int main() {
    long n;
    if (scanf("%ld", &n) != 1) return 0;
    if (n < 0 || n > 100) {
        fprintf(stderr, "n = %ld is outside 0..100\n", n);
        return 2;
    }
    for (long i = 1; i <= n; i++)
        if (scanf("%ld%ld", &l[i], &r[i]) != 2) return 0;
    for (long i = 1; i <= n; i++) {
        flag++;
        match(i);
    }
    for (long s = 1; s <= tot; s++)
        if (f[s] != 0) ans[f[s]] = d[s];
    for (long i = 1; i <= n; i++) printf("%ld\n", ans[i]);
    return 0;
}
