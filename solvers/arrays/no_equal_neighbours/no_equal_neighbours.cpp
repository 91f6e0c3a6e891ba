// No equal neighbours: reads n values (1 <= n <= 1002) and prints "YES" when they can be
// reordered with no two equal values side by side, i.e. no value occurs more than ceil(n/2)
// times, else "NO"; no newline follows.
// Cost: n * n comparisons, about 10^6 at the limit.
#include <cstdio>

int n;
int a[1002];  // capacity: n <= 1002
int limit, largest;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 1002) { fprintf(stderr, "n = %d is outside 0..1002\n", n); return 2; }
    for (int i = 0; i < n; i++) scanf("%d", &a[i]);
    limit = (n % 2 == 1) ? (n + 1) / 2 : n / 2;
    for (int p = 0; p < n; p++) {
        int cnt = 0;
        for (int q = 0; q < n; q++)
            if (a[q] == a[p]) cnt++;
        if (cnt > largest) largest = cnt;
    }
    printf(largest > limit ? "NO" : "YES");
    return 0;
}
