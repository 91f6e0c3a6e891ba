// Gear press check: whether some number of button presses makes a row of gears show 0, 1, ...,
//   n - 1, when a press turns odd-numbered gears forward and even-numbered gears back.
// Keywords: gears, puzzle, button presses, rotation modulo n, active tooth, gears puzzle, press a
// button, rotating gears, active teeth, 0 1 2 ... n-1.
// Input: the number of gears 1 <= n <= 1000, then the n gear numbers, each 0..n-1.
// Output: "Yes" or "No" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: k = n - a_1 presses (mod n) is the only count that turns gear 1 to 0, so only that count
// is tried: odd gears turned forward by k, even ones back by k, modulo n, each compared with its
// position.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int n;
int a[1001];  // 1-based gear numbers
int k;        // presses that bring gear 1 to 0

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "gear_press_check: expected n and n gear numbers\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "gear_press_check: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 1000);
    for (int i = 1; i <= n; i++) a[i] = readValue("a gear number", 0, n - 1);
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
