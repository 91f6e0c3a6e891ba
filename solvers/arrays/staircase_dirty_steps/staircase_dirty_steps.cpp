// Staircase dirty steps: whether a walker moving up 1, 2 or 3 steps at a time can climb from
// step 1 to step n without standing on a dirty step.
// Keywords: staircase, dirty steps, jumps of up to three, stairs, sorting, reachability, dirty
// stairs, jump over stairs, climb up to three steps, avoid dirty steps, frog jump.
// Input: "n m", 1 <= n <= 2^31-1, 0 <= m <= 100004, then m distinct dirty step numbers, each in
// 1..n.
// Output: "YES" when the climb is possible, "NO" otherwise; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: impossible exactly when step 1 or n is dirty or three consecutive steps are dirty; a
// merge sort of the dirty steps shows both.
// Cost: merge sort of m numbers, O(m log m).
#include <cstdio>
#include <cstdlib>

int n, m;
int dirty[100004];                      // capacity: m <= 100004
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

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "staircase_dirty_steps: %s\n", what);
    exit(2);
}

int main() {
    long long vn, vm;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &vn, &vm) != 2) refuse("expected two integers n m");
    if (vn < 1 || vn > 2147483647LL) {
        fprintf(stderr, "staircase_dirty_steps: n = %lld is outside 1..2^31-1\n", vn);
        exit(2);
    }
    if (vm < 0 || vm > 100004) {
        fprintf(stderr, "staircase_dirty_steps: m = %lld is outside 0..100004\n", vm);
        exit(2);
    }
    n = (int)vn, m = (int)vm;
    for (int i = 0; i < m; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) refuse("expected m dirty step numbers");
        if (v < 1 || v > n) {
            fprintf(stderr, "staircase_dirty_steps: dirty step %lld is outside 1..n\n", v);
            exit(2);
        }
        dirty[i] = (int)v;
    }
    mergeSort(dirty, 0, m - 1);
    for (int p = 1; p < m; p++)
        if (dirty[p - 1] == dirty[p]) refuse("a dirty step is given twice");
    if (m >= 1 && (dirty[0] == 1 || dirty[m - 1] == n)) impossible = 1;
    if (!impossible)
        for (int p = 0; p <= m - 3; p++)
            if (dirty[p + 2] ==
                dirty[p] + 2) {  // distinct and sorted, so p, p+1, p+2 are consecutive
                impossible = 1;
                break;
            }
    printf(impossible ? "NO" : "YES");
    return 0;
}
