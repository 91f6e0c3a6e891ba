// Spread min max: given a permutation of 1..n (n >= 2), exactly one pair of entries is exchanged;
// prints the largest possible distance between the positions of 1 and n, with no newline. The
// best exchange moves one extreme to an end, so the answer is the largest of each extreme's
// distance from the left end and from the right end.
// Input: n, then the n values. Cost: O(n) time, one int per value of memory.
#include <cstdio>
#include <cstdlib>

int n;
int *ara;      // the permutation, n entries, allocated once n is known
int cand[4];   // the four candidate distances

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 1) {
        fprintf(stderr, "n = %d is below 1\n", n);
        return 2;
    }
    ara = (int *)malloc(sizeof(int) * (size_t)n);
    if (ara == nullptr) {
        fprintf(stderr, "no memory for %d values\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++)
        if (scanf("%d", &ara[i]) != 1) {  // short input: keep only the values read
            n = i;
            break;
        }
    if (n == 0) return 0;
    int minPos = 0, maxPos = 0;
    for (int i = 1; i < n; i++) {
        if (ara[i] < ara[minPos]) minPos = i;
        if (ara[i] > ara[maxPos]) maxPos = i;
    }
    cand[0] = minPos;
    cand[1] = maxPos;
    cand[2] = n - 1 - minPos;
    cand[3] = n - 1 - maxPos;
    for (int i = 0; i < 3; i++)  // exchange sort, largest first
        for (int j = i + 1; j < 4; j++)
            if (cand[i] < cand[j]) {
                int t = cand[i];
                cand[i] = cand[j];
                cand[j] = t;
            }
    printf("%d", cand[0]);
    return 0;
}
