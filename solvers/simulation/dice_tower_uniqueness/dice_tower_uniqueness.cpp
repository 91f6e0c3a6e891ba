// Dice tower uniqueness: a tower of n standard dice (1 <= n <= 100, opposite faces sum to 7) shows
// x on top and two adjacent side faces of every die. Reads "n x" and then the n pairs of side
// faces, and prints "YES" when every hidden face is determined (no side face shows x or 7 - x),
// "NO" otherwise, with no newline.
// Cost: O(n).
#include <cstdio>

int n, x;

int main() {
    if (scanf("%d%d", &n, &x) != 2) return 0;
    int y = 7 - x;
    bool failed = false;
    for (int i = 0; i < n; i++) {
        int a, b;
        if (scanf("%d %d", &a, &b) != 2) break;
        if (a == x || b == x || a == y || b == y) failed = true;
    }
    printf(failed ? "NO" : "YES");
    return 0;
}
