// Point in k squares: reads n squares (1 <= n <= 51) with corners (0, 0) and (a_i, a_i), distinct
// positive sides, and k. Prints a lattice point lying in exactly k squares as "x x" (x the k-th
// largest side), or "-1" when k > n; no newline follows.
// Cost: insertion sort of at most 51 sides.
#include <cstdio>

int n, k;
long long a[51];  // capacity: n <= 51

int main() {
    if (scanf("%d%d", &n, &k) != 2) return 0;
    if (n < 0 || n > 51) { fprintf(stderr, "n = %d is outside 0..51\n", n); return 2; }
    // The answer is read at position n - k, which lies inside the sides only for k >= 1.
    if (k < 1) { fprintf(stderr, "k = %d is below 1\n", k); return 2; }
    for (int i = 0; i < n; i++) scanf("%lld", &a[i]);
    for (int i = 1; i < n; i++)
        for (int j = i; j > 0 && a[j - 1] > a[j]; j--) {
            long long tmp = a[j];
            a[j] = a[j - 1];
            a[j - 1] = tmp;
        }
    if (n < k)
        printf("-1");
    else
        printf("%lld %lld", a[n - k], a[n - k]);
    return 0;
}
