// Elevator trips time: n people wait on floor 1, person i bound for floor f_i (2..2000); the
// elevator carries k people, takes one time unit per floor and starts and ends on floor 1.
// Taking the k highest-bound people first is optimal, so each pair of neighbouring floors is
// passed 2*ceil(m/k) times, m being the number of people bound higher. Per-floor head counts
// replace a sort. Input: "n k" (1 <= n <= 2000, k >= 1), then n floors. Output: the least time,
// with no newline. Cost: O(n + 2000).
#include <cstdio>

int n, k;
int floors[2000];  // the floors, as read
int cnt[2000];     // cnt[f - 1]: people bound for floor f

int main() {
    if (scanf("%d %d", &n, &k) != 2) return 0;
    if (n < 0 || n > 2000) {
        fprintf(stderr, "n = %d is outside 0..2000\n", n);
        return 2;
    }
    if (k < 1) {
        fprintf(stderr, "k = %d is below 1\n", k);
        return 2;
    }
    for (int i = 0; i < n; i++) {
        if (scanf("%d", &floors[i]) != 1) {  // short input: count only the people read
            n = i;
            break;
        }
        // a floor outside 2..2000 would index past cnt, or never leave m and run off its end
        if (floors[i] < 2 || floors[i] > 2000) {
            fprintf(stderr, "floor %d is outside 2..2000\n", floors[i]);
            return 2;
        }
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
