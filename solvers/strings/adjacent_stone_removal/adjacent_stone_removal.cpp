// Adjacent stone removal: reads n (1 <= n <= 999) and a row of n stones 'R', 'G', 'B' on the
// next line, and prints "%d\n" the fewest stones to take away so that no two neighbours share a
// colour: the number of neighbour pairs of equal colour.
// Cost: one pass over the row.
#include <cstdio>

int n;
char stones[1000];  // stones[0] takes the line break after n; the stones are at 1 ... n
int count;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 999) {
        fprintf(stderr, "n = %d is outside 0..999\n", n);
        return 2;
    }
    for (int p = 0; p <= n; p++)
        if (scanf("%c", &stones[p]) != 1) break;
    for (int p = 1; p <= n - 1; p++)
        if (stones[p] == stones[p + 1]) count++;
    printf("%d\n", count);
    return 0;
}
