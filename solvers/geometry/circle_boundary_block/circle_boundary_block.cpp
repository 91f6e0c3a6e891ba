// Circle boundary block: the least number of grid points to block so that no integer point within
// distance n of the origin is 4-connected to one outside, i.e. the points on the outer edge of the
// lattice disc, counted column by column in one octant and replicated by symmetry.
// Input: n (0 <= n < 2^31). Output: the count and a newline. Cost: O(n).
#include <cstdio>

int n;

// 1 when (a, b) lies within distance n of the origin.
int special(long long a, long long b) {
    return a * a + b * b <= (long long)n * n ? 1 : 0;
}

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n == 0) { printf("%d\n", 1); return 0; }
    if (n == 1) { printf("%d\n", 4); return 0; }
    // Counts and the answer are 64-bit: for n above about 3.8 * 10^8 the answer passes 2^31.
    long long straight = 0, diagonal = 0;
    int i = n;
    for (int j = 0; i >= j; j++) {
        while (!special(j, i)) i--;  // the height never grows from one column to the next
        if (j < i) straight++;
        if (j == i) diagonal++;
    }
    printf("%lld\n", 4 * diagonal + 8 * straight - 4);
    return 0;
}
