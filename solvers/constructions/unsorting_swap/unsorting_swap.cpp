// Unsorting swap: finds two positions holding different values whose exchange leaves an array of
// n integers neither non-decreasing nor non-increasing, or prints -1.
// Keywords: swap, unsorted array, exchange two elements, break sorting, permutation, unsort an
// array, swap two elements, not sorted, neither increasing nor decreasing.
// Input: n, 1 <= n <= 100000, then the n values, each within 32 bits (-2^31..2^31-1).
// Output: the two 1-based positions "r q", or "-1"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: n <= 2, or all values equal, answers -1. Otherwise q is the first position whose value
// differs from its predecessor; when that is the last one, exchanging it with position 2 puts it
// between equal values. Else each exchange of q with another position r is tried in turn and the
// array checked in one pass; the first r that leaves it unsorted is printed.
// Cost: O(n) per tried exchange; the first few exchanges tried already succeed.
#include <cstdio>

int n;
int a[100014];  // the values, 1-based

void swap(int *t, int i, int j) {
    int v = t[i];
    t[i] = t[j];
    t[j] = v;
}

// 1 when t[1..len] is non-decreasing, otherwise 1 when non-increasing, otherwise 0.
int sorted(int *t, int len) {
    int up = 1, down = 1;
    for (int i = 2; i <= len; i++) {
        if (t[i] < t[i - 1]) up = 0;
        if (t[i] > t[i - 1]) down = 0;
    }
    return up || down;
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "unsorting_swap: expected the number of values n\n");
        return 2;
    }
    if (v < 1 || v > 100000) {
        fprintf(stderr, "unsorting_swap: n = %lld is outside 1..100000\n", v);
        return 2;
    }
    n = (int)v;
    for (int i = 1; i <= n; i++) {
        if (scanf("%lld", &v) != 1) {
            fprintf(stderr, "unsorting_swap: expected %d values\n", n);
            return 2;
        }
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "unsorting_swap: value %lld is outside 32 bits\n", v);
            return 2;
        }
        a[i] = (int)v;
    }
    if (n <= 2) {
        printf("-1");
        return 0;
    }
    int q = 2;
    while (q <= n && a[q] == a[q - 1]) q++;
    if (q > n) {  // every value equal
        printf("-1");
        return 0;
    }
    if (q == n) {  // the different value goes between equal ones
        printf("2 %d", n);
        return 0;
    }
    for (int r = 1; r <= n; r++) {
        if (r == q) continue;
        swap(a, r, q);
        if (!sorted(a, n)) {
            printf("%d %d", r, q);
            return 0;
        }
        swap(a, r, q);
    }
    printf("-1");
    return 0;
}
