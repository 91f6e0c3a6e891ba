// Glass pyramid fill: reads n levels (1 <= n <= 10; level i holds i + 1 glasses) and t seconds
// (0 <= t <= 10000) ("%d %d"). One glassful is poured into the top glass each second; a full
// glass overflows in equal halves into the two glasses below it. Prints the number of
// completely full glasses after t seconds with "%d\n".
// Cost: t top-down sweeps over at most 45 overflowing glasses.
#include <cstdio>

int A[10][10];  // content of glass j on level i, in units of 1/512 glass: every halving is exact
int n, t;

int main() {
    if (scanf("%d %d", &n, &t) != 2) return 0;
    if (n > 10) {
        fprintf(stderr, "n = %d is outside 1..10\n", n);
        return 2;
    }
    for (int s = 0; s < t; s++) {
        A[0][0] += 512;
        for (int i = 0; i <= n - 2; i++)
            for (int j = 0; j <= i; j++)
                if (A[i][j] > 512) {
                    int e = A[i][j] - 512;
                    A[i + 1][j] += e / 2;
                    A[i + 1][j + 1] += e / 2;
                    A[i][j] = 512;
                }
    }
    int full = 0;
    for (int i = 0; i < n; i++)
        for (int j = 0; j <= i; j++)
            if (A[i][j] >= 512) full++;
    printf("%d\n", full);
    return 0;
}
