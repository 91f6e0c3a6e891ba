// Rainbow egg ring: colours n eggs in a circle (7 <= n <= 100) with R, O, Y, G, B, I, V so that
// every colour is used and any four neighbouring eggs differ: ROYGBIV repeated, then a short tail.
// Input: n. Output: n letters, no newline. Cost: O(n).
#include <cstdio>

const char pattern[] = "ROYGBIV";

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    int q = n / 7, r = n % 7;
    for (int i = 0; i < q; i++) printf("%s", pattern);
    if (r <= 3)  // the last r of O, Y, G keep every window of four distinct across the wrap
        for (int i = 4 - r; i <= 3; i++) putchar(pattern[i]);
    else
        for (int i = 0; i < r; i++) putchar(pattern[i]);
    return 0;
}
