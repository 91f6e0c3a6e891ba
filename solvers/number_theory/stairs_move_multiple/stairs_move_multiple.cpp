// Stairs move multiple: reads n and m (positive) and prints with a newline the smallest number of
// moves of one or two stairs that climbs exactly n stairs and is a multiple of m, or -1 when none
// is. Every count from ceil(n/2) to n is possible, so the answer is the first multiple of m there.
// Cost: constant.
#include <cstdio>

int n, m;

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    if (n < m) {
        printf("%d\n", -1);  // even n single moves are fewer than m
        return 0;
    }
    int c = n / 2 + (n % 2 == 1 ? 1 : 0);
    // Up to the next multiple of m in one step rather than one by one (up to 10^9 steps for
    // n near 2^31); it is at most n, since m <= n.
    if (c % m != 0) c += m - c % m;
    printf("%d\n", c);
    return 0;
}
