// Uniform clashes: reads n teams (2 <= n <= 30), each with a home and a different away colour,
// and prints how many games force the host into its away uniform: the number of ordered pairs
// (i, j) with home_i = away_j. No newline follows.
// Cost: n * n comparisons, at most 900.
#include <cstdio>

int n;
int home[30];  // capacity: n <= 30
int away[32];  // kept apart from home
int count;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 30) { fprintf(stderr, "n = %d is outside 0..30\n", n); return 2; }
    for (int i = 0; i < n; i++) scanf("%d%d", &home[i], &away[i]);
    // i = j is included; it never matches since a team's two colours differ.
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++)
            if (home[i] == away[j]) count++;
    printf("%d", count);
    return 0;
}
