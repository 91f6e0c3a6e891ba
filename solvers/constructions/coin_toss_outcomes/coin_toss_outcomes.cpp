// Coin toss outcomes: the first player tossed x coins and scored at least a heads, the second y
// coins and at least b heads, and the first won; lists every score pair (c, d), c > d.
// Input: "x y a b" (1 <= a <= x <= 100, 1 <= b <= y <= 100). Output: the count, then the pairs
// by c and then d, increasing. Cost: O(x * y).
#include <cstdio>

int x, y, a, b;

int main() {
    if (scanf("%d %d %d %d", &x, &y, &a, &b) != 4) return 0;
    int count = 0;
    for (int d = b; d <= y; d++)
        for (int c = a; c <= x; c++)
            if (d < c) count++;
    printf("%d\n", count);
    for (int c = a; c <= x; c++)
        for (int d = b; d <= y; d++)
            if (d < c) printf("%d %d\n", c, d);
    return 0;
}
