// Tasks within a time budget with lateness penalty: a worker has 350 minutes before a deadline
// and 360 after it; a task finished after the deadline costs the minutes from the deadline to its
// end. Prints the largest number of tasks done within the 710 minutes and, for that number, the
// smallest total penalty: shortest tasks first, in one greedy pass.
// Input: n, then n positive durations in minutes. Output: "done penalty", no newline after it.
// The duration table is allocated for n; a negative n or a failed allocation gets one line on
// stderr and exit status 2.
// Cost: the sort, O(n log n); the pass is O(n).
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Sorts the durations ascending. A library sort gives the same order as a bubble sort (equal
// durations cannot be told apart) without its n^2 time, which no bound on n keeps small.
void ordenar(int *d, int n) {
    std::sort(d, d + n);
}

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0) {
        fprintf(stderr, "n = %d is negative\n", n);
        return 2;
    }
    int *d = (int *)calloc((size_t)n + 1, sizeof(int));
    if (d == NULL) {
        fprintf(stderr, "no memory for %d durations\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++)
        if (scanf("%d", &d[i]) != 1) break;

    ordenar(d, n);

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
