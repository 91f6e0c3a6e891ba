// Tasks in a time budget: how many tasks fit in 350 minutes before a deadline and 360 after
// it, and the least total lateness for that many.
// Keywords: scheduling, deadline, lateness penalty, shortest job first, greedy, time budget,
// contest, problems solved, minutes, penalty, time limit, shortest processing time first, job
// scheduling.
// Input: a count n, 0 <= n <= 2^31-1, then n durations in minutes, each 1 <= d <= 2^31-1.
// Output: the number of tasks done and the total penalty with "%d %d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a task finished after the deadline costs the minutes from the deadline to its end;
// the shortest tasks first, in one greedy pass, achieve both the largest count and the least
// penalty.
// Cost: the sort, O(n log n); the pass is O(n); memory for the n durations.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "task_budget_penalty: %s\n", what);
    exit(2);
}

// Sorts the durations ascending. A library sort gives the same order as a bubble sort (equal
// durations cannot be told apart) without its n^2 time, which no bound on n keeps small.
void ordenar(int *d, int n) {
    std::sort(d, d + n);
}

int main() {
    long long n;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n) != 1) refuse("expected a task count n");
    if (n < 0 || n > 2147483647LL) {
        fprintf(stderr, "task_budget_penalty: n = %lld is outside 0..2^31-1\n", n);
        exit(2);
    }
    // The table grows with the durations actually read, so that a large n followed by end of
    // input is refused without first allocating for n.
    std::vector<int> d;
    for (long long i = 0; i < n; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) {
            fprintf(stderr, "task_budget_penalty: expected %lld durations, read %lld\n", n, i);
            exit(2);
        }
        if (v < 1 || v > 2147483647LL) {
            fprintf(stderr, "task_budget_penalty: duration %lld is outside 1..2^31-1\n", v);
            exit(2);
        }
        d.push_back((int)v);
    }
    d.push_back(0);  // keeps d.data() valid for n = 0

    ordenar(d.data(), (int)n);

    int L1 = 350, penalty = 0, p = 0;
    // Before the deadline: only tasks that end strictly before it.
    while (p < n && L1 - d[p] > 0) {
        L1 = L1 - d[p];
        p++;
    }
    // After the deadline: L2 is the time from now to the end of the 710 minutes.
    int L2 = 360 + L1;
    while (p < n && L2 - d[p] >= 0) {
        L2 = L2 - d[p];
        penalty += 360 - L2;  // minutes from the deadline to the end of this task
        p++;
    }
    printf("%d %d", p, penalty);
    return 0;
}
