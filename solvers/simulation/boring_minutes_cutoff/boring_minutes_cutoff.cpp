// Boring minutes cutoff: a viewer watches a 90-minute game and switches off at the end of the
// fifteenth boring minute in a row. Given the interesting minutes, prints how many minutes are watched.
// Input: n (1 <= n <= 90), then the interesting minutes t_1 < ... < t_n, each 1..90.
// Output: the minutes watched and a newline. Cost: O(n).
#include <cstdio>

int n;
int t[92];  // t[0] = 0 is the start of the game, then t_1 .. t_n

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 91) {
        fprintf(stderr, "n = %d is outside 0..91\n", n);
        return 2;
    }
    for (int i = 1; i <= n; i++)
        if (scanf("%d", &t[i]) != 1) break;
    t[0] = 0;
    int answer = t[n] + 15;
    for (int i = 1; i <= n; i++)
        if (t[i] - t[i - 1] > 15) {  // at least 15 boring minutes strictly between them
            answer = t[i - 1] + 15;
            break;
        }
    if (answer > 90) answer = 90;
    printf("%d\n", answer);
    return 0;
}
