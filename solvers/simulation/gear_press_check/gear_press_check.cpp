// Gear press check: n gears each show a number 0..n-1; one press advances odd-numbered gears by 1
// and moves even-numbered gears back by 1, modulo n. Decides whether some number of presses makes
// the gears show 0, 1, ..., n-1 in order.
// Input: n (1 <= n <= 1000), then the n gear numbers.
// Output: "Yes" or "No" and a newline. Cost: O(n).
#include <cstdio>

int n;
int a[1001];  // 1-based gear numbers
int k;        // presses that bring gear 1 to 0

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 1 || n > 1000) {
        fprintf(stderr, "n = %d is outside 1..1000\n", n);
        return 2;
    }
    for (int i = 1; i <= n; i++)
        if (scanf("%d", &a[i]) != 1) break;
    // Presses repeat with period n and only k of them (mod n) put 0 on gear 1: test just those.
    k = n - a[1];
    for (int i = 1; i <= n; i++) {
        int shown = i % 2 == 1 ? (a[i] + k) % n : (a[i] + n - k) % n;
        if (shown != i - 1) {
            puts("No");
            return 0;
        }
    }
    puts("Yes");
    return 0;
}
