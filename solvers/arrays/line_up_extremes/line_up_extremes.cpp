// Line up extremes: the fewest exchanges of neighbours that put a greatest height first and a
// smallest height last. The first maximum moves to the front, the last minimum to the back; when
// they must pass each other, one exchange serves both moves.
// Input: n (1 <= n <= 205), then n heights, each 1..100. Output: the count, no newline.
// Cost: one pass to read, two scans.
#include <cstdio>

int n;
int a[205];    // heights, capacity: n <= 205
int mi = 200;  // the smallest height (200 is above all), then the position of its last occurrence
int ma = 0;    // the largest height (0 is below all), then the position of its first occurrence
int i;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 205) {
        fprintf(stderr, "n = %d is outside 0..205\n", n);
        return 2;
    }
    for (i = 0; i < n; i++) {
        scanf("%d", &a[i]);
        if (a[i] < mi) mi = a[i];
        if (a[i] > ma) ma = a[i];
    }
    for (i = 0; i < n; i++)
        if (a[i] == ma) {
            ma = i;
            break;
        }
    for (i = n - 1; i >= 0; i--)
        if (a[i] == mi) {
            mi = i;
            break;
        }
    if (mi < ma)
        printf("%d", n - mi + ma - 2);  // the two moves cross: one exchange counts for both
    else
        printf("%d", n - mi + ma - 1);
    return 0;
}
