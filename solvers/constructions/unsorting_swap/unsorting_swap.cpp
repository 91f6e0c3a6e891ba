// Unsorting swap: finds two positions holding different values whose exchange leaves an array of
// n integers (n <= 100000) neither non-decreasing nor non-increasing, or prints -1.
// Input: n, then the n values. Output: the two 1-based positions "r q", or "-1"; no newline.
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
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 100013) {
        fprintf(stderr, "n = %d is outside 0..100013\n", n);
        return 2;
    }
    for (int i = 1; i <= n; i++)
        if (scanf("%d", &a[i]) != 1) return 0;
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
