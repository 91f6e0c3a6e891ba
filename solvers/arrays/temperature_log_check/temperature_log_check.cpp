// Temperature log check: reads n, m, lo and hi (1 <= m < n, m <= 110, lo <= hi) and m known
// temperatures of an n-entry log; prints "Correct" when the n - m missing entries can be chosen
// so that the whole log has minimum lo and maximum hi, else "Incorrect"; no newline follows.
// Cost: one pass over at most 110 temperatures.
#include <cstdio>

int n, m, lo, hi;
int temps[110];  // capacity: m <= 110
int minFound, maxFound;
int found;       // bounds present among the known temperatures, 0..2
int outOfRange;

int main() {
    if (scanf("%d %d %d %d", &n, &m, &lo, &hi) != 4) return 0;
    if (m < 0 || m > 110) { fprintf(stderr, "m = %d is outside 0..110\n", m); return 2; }
    for (int i = 0; i < m; i++) scanf("%d", &temps[i]);
    for (int i = 0; i < m; i++) {
        int t = temps[i];
        if (t < lo || t > hi) {
            outOfRange = 1;
            break;
        }
        if (t == lo && !minFound) {
            found++;
            minFound = 1;
        }
        if (t == hi && !maxFound) {  // with lo = hi one temperature counts for both
            found++;
            maxFound = 1;
        }
    }
    if (outOfRange || 2 - found > n - m)
        printf("Incorrect");
    else
        printf("Correct");
    return 0;
}
