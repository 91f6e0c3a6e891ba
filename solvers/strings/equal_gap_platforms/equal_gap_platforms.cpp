// Equal gap platforms: reads a level of n segments (n <= 1015), each a platform '*' or a pit '.',
// and prints "yes" when five platforms sit at positions s, s + d, ..., s + 4d for some d >= 1,
// otherwise "no", as a line.
// Cost: about n^2 / 4 starts and steps, each followed while it finds platforms: O(n^2) at most.
#include <cctype>
#include <cstdio>

int n;
char level[1016];  // segment i (1-based) at index i after the shift

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 1015) {
        fprintf(stderr, "n = %d is outside 0..1015\n", n);
        return 2;
    }
    if (scanf(" %1015s", level) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the level is longer than 1015 segments\n");
        return 2;
    }

    for (int i = n; i >= 1; i--) level[i] = level[i - 1];

    bool good = false;
    for (int d = 1; d <= n / 4; d++)
        for (int s = 1; s + d <= n; s++) {
            int count = 0;
            for (int p = s; p <= n && level[p] == '*'; p += d) count++;
            if (count > 4) good = true;
        }
    puts(good ? "yes" : "no");
    return 0;
}
