// Pairs reaching the largest integer ratio: reads n and a_1..a_n, then m and b_1..b_m (all
// positive, 1 <= n, m <= 52, at least one b_j divisible by some a_i) and prints with "%d" and no
// newline how many pairs (a_i, b_j) have the integer ratio b_j / a_i equal to the largest one.
// Counts above 52 are refused with exit status 2.
// Cost: two passes over at most 52 * 52 pairs.
#include <cstdio>

int a[52];        // the first list
int b[52];        // the second list
int n, m;         // their lengths
int largest = 0;  // the largest integer ratio found
int count;        // pairs reaching it

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 52) {
        fprintf(stderr, "n = %d is outside 0..52\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++) scanf("%d", &a[i]);
    if (scanf("%d", &m) != 1) return 0;
    if (m < 0 || m > 52) {
        fprintf(stderr, "m = %d is outside 0..52\n", m);
        return 2;
    }
    for (int j = 0; j < m; j++) scanf("%d", &b[j]);
    for (int j = 0; j < m; j++)
        for (int i = 0; i < n; i++)
            if (b[j] % a[i] == 0 && b[j] / a[i] >= largest) largest = b[j] / a[i];
    for (int j = 0; j < m; j++)
        for (int i = 0; i < n; i++)
            if (b[j] % a[i] == 0 && b[j] / a[i] == largest) count++;
    printf("%d", count);
    return 0;
}
