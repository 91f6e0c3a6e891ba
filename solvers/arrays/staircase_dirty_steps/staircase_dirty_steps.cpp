// Staircase dirty steps: reads n (1 <= n <= 2^31 - 1) steps and m (0 <= m <= 100004) distinct
// dirty step numbers; prints "YES" when a walker moving up 1, 2 or 3 steps at a time can go
// from step 1 to step n without standing on a dirty step, else "NO"; no newline follows.
// Impossible exactly when step 1 or n is dirty or three consecutive steps are dirty.
// Cost: merge sort of m numbers, O(m log m).
#include <cstdio>

int n, m;
int dirty[100004];  // capacity: m <= 100004
int leftRun[100004], rightRun[100004];  // temporary tables for merge
int impossible;

// Joins the sorted runs first..middle and middle+1..last of t in ascending order.
void merge(int t[], int first, int middle, int last) {
    int n1 = middle - first + 1, n2 = last - middle;
    for (int i = 0; i < n1; i++) leftRun[i] = t[first + i];
    for (int j = 0; j < n2; j++) rightRun[j] = t[middle + 1 + j];
    int i = 0, j = 0, k = first;
    while (i < n1 && j < n2) {
        if (rightRun[j] < leftRun[i])
            t[k++] = rightRun[j++];
        else
            t[k++] = leftRun[i++];
    }
    while (i < n1) t[k++] = leftRun[i++];
    while (j < n2) t[k++] = rightRun[j++];
}

void mergeSort(int t[], int first, int last) {
    if (first < last) {
        int middle = first + (last - first) / 2;
        mergeSort(t, first, middle);
        mergeSort(t, middle + 1, last);
        merge(t, first, middle, last);
    }
}

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    if (m < 0 || m > 100004) { fprintf(stderr, "m = %d is outside 0..100004\n", m); return 2; }
    for (int i = 0; i < m; i++) scanf("%d", &dirty[i]);
    mergeSort(dirty, 0, m - 1);
    if (m >= 1 && (dirty[0] == 1 || dirty[m - 1] == n)) impossible = 1;
    if (!impossible)
        for (int p = 0; p <= m - 3; p++)
            if (dirty[p + 2] == dirty[p] + 2) {  // distinct and sorted, so p, p+1, p+2 are consecutive
                impossible = 1;
                break;
            }
    printf(impossible ? "NO" : "YES");
    return 0;
}
