// Stairs move multiple: reads n and m (positive) and prints with a newline the smallest number of
// moves of one or two stairs that climbs exactly n stairs and is a multiple of m, or -1 when none
// is. Every count from ceil(n/2) to n is possible, so the answer is the first multiple of m there.
// Cost: at most n/2 + 1 steps, about 10^9 for n near 2^31.
#include <cstdio>

int n, m;

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    if (n < m) {
        printf("%d\n", -1);  // even n single moves are fewer than m
        return 0;
    }
    int c = n / 2 + (n % 2 == 1 ? 1 : 0);
    while (c % m != 0) c++;  // stops by c = n at the latest, since m <= n
    printf("%d\n", c);
    return 0;
}
