// Event date matching: a date for each event from its own interval so that no two events share a date.
// Keywords: bipartite matching, Kuhn's algorithm, augmenting paths, scheduling, distinct dates,
// intervals, events and dates, assign dates, Hall's theorem, assignment problem.
// Input: an integer n, 0 <= n <= 100, then n intervals "l r" of 64-bit integers with l <= r <= 10^7, such that every event can be given its own date.
// Output: the date of each event, one per line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: augmenting paths from each event in input order, dates tried in increasing order; a date
// gets a slot in a small table only when a search touches it, found by linear search.
// Cost: at most 100 taken dates, so each search meets a free date within 101 steps of an interval.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long l[101], r[101];  // intervals of events 1..n
long long d[10001];        // date held by each slot
long long tot;             // slots in use
long long f[10001];        // event matched to each slot's date, 0 when free
long long hash[10001];     // visit stamp of each slot
long long flag;            // stamp of the current search
long long ans[101];        // date given to each event

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "event_date_matching: %s\n", what);
    exit(2);
}

// Index of the slot holding date key, appending a new free slot when there is none.
long long find(long long key) {
    for (long long s = 1; s <= tot; s++)
        if (d[s] == key) return s;
    // Only a search that cannot succeed walks this far: then no assignment exists at all.
    if (tot >= 10000) refuse("no assignment gives every event its own date");
    tot++;
    d[tot] = key;
    f[tot] = 0;
    hash[tot] = 0;
    return tot;
}

// Augmenting-path search for event index, trying its dates in increasing order.
long long match(long long index) {
    for (long long i = l[index]; i <= r[index]; i++) {
        long long s = find(i);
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
    long long n;
    if (scanf("%lld", &n) != 1) refuse("expected an integer n");
    if (n < 0 || n > 100) {
        fprintf(stderr, "event_date_matching: n = %lld is outside 0..100\n", n);
        exit(2);
    }
    for (long long i = 1; i <= n; i++) {
        errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
        if (scanf("%lld%lld", &l[i], &r[i]) != 2 || errno == ERANGE)
            refuse("expected n intervals l r of 64-bit integers");
        // Dates are compared and counted upwards from l, never used as an index: any l works.
        if (!(l[i] <= r[i] && r[i] <= 10000000)) {
            fprintf(stderr, "event_date_matching: interval %lld is not within l <= r <= 10^7\n", i);
            exit(2);
        }
    }
    for (long long i = 1; i <= n; i++) {
        flag++;
        // A failed search means the events cannot all have their own dates.
        if (!match(i)) refuse("no assignment gives every event its own date");
    }
    for (long long s = 1; s <= tot; s++)
        if (f[s] != 0) ans[f[s]] = d[s];
    for (long long i = 1; i <= n; i++) printf("%lld\n", ans[i]);
    return 0;
}
