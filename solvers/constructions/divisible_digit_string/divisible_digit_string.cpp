// Divisible digit string: some positive integer of exactly n digits (1 <= n <= 100) divisible by
// t (2..10), or -1: the digit t repeated n times, or for t = 10 a 1 followed by n - 1 zeros.
// Input: "n t". Output: the digits with no newline, or "-1". Cost: O(n).
#include <cstdio>

int main() {
    int n, t;
    if (scanf("%d %d", &n, &t) != 2) return 0;
    if (t != 10) {
        for (int i = 0; i < n; i++) printf("%d", t);
    } else if (n == 1) {
        printf("-1");
    } else {
        putchar('1');
        for (int i = 1; i < n; i++) putchar('0');
    }
    return 0;
}
