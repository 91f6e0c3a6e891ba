// Crystal diamond: an n x n square (n odd, 3 <= n <= 101) with a diamond of D cells touching the
// middle of every side and * elsewhere. Input: n. Output: n lines of n characters.
// Cost: O(n^2).
#include <cstdio>

static void row(int stars, int ds) {
    for (int i = 0; i < stars; i++) putchar('*');
    for (int i = 0; i < ds; i++) putchar('D');
    for (int i = 0; i < stars; i++) putchar('*');
    putchar('\n');
}

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    int h = n / 2;
    for (int i = 0; i <= h; i++) row(h - i, 2 * i + 1);
    for (int i = 1; i <= h; i++) row(i, n - 2 * i);
    return 0;
}
