// Score split groups: reads m groups (m >= 2) of c_i people in a fixed order and bounds x <= y;
// finds the first cut into a lower part (groups 1..p+1) and an upper part (the rest) that both
// hold between x and y people, and prints the number of the first group of the upper part
// (p + 2), or "0" when no cut works; no newline follows.
// Cost: one pass over the m sizes; a table of m ints.
#include <cstdio>
#include <cstdlib>

int m;
int *c;          // the sizes, 1-based as c[1..m]; sized from m
long long T;     // a sum of m 32-bit sizes, so 64-bit
long long a;     // people in the lower part
long long cut;   // 0 while no cut has been found
int x, y;

int main() {
    if (scanf("%d", &m) != 1) return 0;
    if (m < 0) { fprintf(stderr, "m = %d is negative\n", m); return 2; }
    c = (int *)calloc((size_t)m + 1, sizeof(int));
    if (c == NULL) { fprintf(stderr, "no room for %d group sizes\n", m); return 2; }
    for (int i = 1; i <= m; i++) {
        scanf("%d", &c[i]);
        T += c[i];
    }
    if (scanf("%d%d", &x, &y) != 2) return 0;
    for (int p = 0; p < m && cut == 0; p++) {
        a += c[p + 1];
        if (x <= a && a <= y && x <= T - a && T - a <= y) cut = (long long)p + 2;
    }
    if (cut == 0)
        printf("0");
    else
        printf("%lld", cut);
    return 0;
}
