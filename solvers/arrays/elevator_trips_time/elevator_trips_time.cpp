// Elevator trips time: the least time for an elevator of capacity k to carry n people from floor 1
// to their floors and return.
// Keywords: elevator, lift, capacity, trips, floors, greedy, round trips, elevator capacity k,
// minimum time, deliver people.
// Input: two integers n k, 1 <= n <= 2000, 1 <= k <= 2147483647, then the n floors f_i, each in
// 2..2000.
// Output: the least time with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the elevator takes one time unit per floor and starts and ends on floor 1. Taking the k
// highest-bound people first is optimal, so each pair of neighbouring floors is passed 2*ceil(m/k)
// times, m being the number of people bound higher. Per-floor head counts replace a sort.
// Cost: O(n + 2000).
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int n, k;
int floors[2000];  // the floors, as read
int cnt[2000];     // cnt[f - 1]: people bound for floor f

// Reads one integer of the instance; refuses it when missing, unreadable or outside lo..hi. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "elevator_trips_time: expected an integer %s\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "elevator_trips_time: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", 1, 2000);
    k = readInt("k", 1, 2147483647);
    for (int i = 0; i < n; i++) {
        // a floor outside 2..2000 would index past cnt, or never leave m and run off its end
        floors[i] = readInt("floor", 2, 2000);
        cnt[floors[i] - 1]++;
    }
    int m = n, sum = 0;
    for (int p = 1; p <= 2000; p++) {  // p: the floor just left behind
        if (m == 0) {
            sum += p - 1;  // the way back down, cancelling the -1 taken per floor
            break;
        }
        int trips = m / k + (m % k != 0);  // ceil(m/k) without m + k - 1 overflowing for large k
        sum += 2 * trips - 1;
        m -= cnt[p];  // cnt[p] counts floor p + 1; p = 2000 is never reached with m > 0
    }
    printf("%d", sum);
    return 0;
}
