// Elevator trips time: the least time for an elevator carrying k people at a time to take n
// people from floor 1 to their floors and come back.
// Keywords: elevator, lift, floors, capacity, greedy, trips, highest first.
// Input: "n k", 1 <= n <= 2000, 1 <= k <= 2^31-1, then n floors, each 2..2000.
// Output: the least time with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: taking the k highest-bound people first is optimal, so each pair of neighbouring
// floors is passed 2*ceil(m/k) times, m being the number of people bound higher; per-floor
// head counts replace a sort.
// Cost: O(n + 2000).
#include <cstdio>
#include <cstdlib>

int n, k;
int floors[2000];  // the floors, as read
int cnt[2000];     // cnt[f - 1]: people bound for floor f

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "elevator_trips_time: %s\n", what);
    exit(2);
}

int main() {
    long long vn, vk;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &vn, &vk) != 2) refuse("expected two integers n k");
    if (vn < 1 || vn > 2000) {
        fprintf(stderr, "elevator_trips_time: n = %lld is outside 1..2000\n", vn);
        exit(2);
    }
    if (vk < 1 || vk > 2147483647LL) {
        fprintf(stderr, "elevator_trips_time: k = %lld is outside 1..2^31-1\n", vk);
        exit(2);
    }
    n = (int)vn, k = (int)vk;
    for (int i = 0; i < n; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) refuse("expected n floors");
        // a floor outside 2..2000 would index past cnt, or never leave m and run off its end
        if (v < 2 || v > 2000) {
            fprintf(stderr, "elevator_trips_time: floor %lld is outside 2..2000\n", v);
            exit(2);
        }
        floors[i] = (int)v;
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
