// Five people triangle: reads m acquainted pairs among five people and prints "WIN" when three
// people all know each other or none of three knows another, "FAIL" otherwise (only a five-cycle).
// Input: m (0..10), then m distinct pairs "a b" of people 1..5. Output: one line.
// Cost: ten triples.
#include <cstdio>

int m;
int know[5][5];  // acquaintance matrix, symmetric

int main() {
    if (scanf("%d", &m) != 1) return 0;
    for (int i = 0; i < m; i++) {
        int a, b;
        if (scanf("%d %d", &a, &b) != 2) break;
        if (a < 1 || a > 5 || b < 1 || b > 5) {
            fprintf(stderr, "person %d or %d is outside 1..5\n", a, b);
            return 2;
        }
        know[a - 1][b - 1]++;
        know[b - 1][a - 1]++;
    }
    for (int p = 0; p < 5; p++)
        for (int q = p + 1; q < 5; q++)
            for (int s = q + 1; s < 5; s++) {
                if (know[p][q] == 1 && know[q][s] == 1 && know[s][p] == 1) { puts("WIN"); return 0; }
                if (know[p][q] == 0 && know[q][s] == 0 && know[s][p] == 0) { puts("WIN"); return 0; }
            }
    puts("FAIL");
    return 0;
}
