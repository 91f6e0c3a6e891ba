// Chip circle remainder: m chips (1 <= m <= 10000) go round a circle of n people (1 <= n <= 50),
// person i taking i chips each lap, until the next person is due more than remain. Reads "n m"
// and prints the chips left over with "%d\n".
// Cost: O(n).
#include <cstdio>

int n, m;

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    int total = n * (n + 1) / 2;  // the chips of one full lap
    int r = m % total;            // full laps leave the same state behind
    for (int i = 1; i <= n; i++) {
        if (r < i) break;
        r -= i;
    }
    printf("%d\n", r);
    return 0;
}
