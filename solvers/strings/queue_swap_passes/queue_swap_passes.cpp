// Queue swap passes: reads n and t, then a queue of n characters 'B' and 'G' (n <= 55), and
// prints with no newline the queue after t steps; in one step every 'B' directly in front of a
// 'G' swaps with it, all at once.
// Cost: at most t steps of n; a step that swaps nothing ends the run early, since every later
// step would leave the queue as it is, so at most about 2n steps are made whatever t is.
#include <cctype>
#include <cstdio>

int n, t;
char queue[56];  // changed in place

int main() {
    if (scanf("%d %d", &n, &t) != 2) return 0;
    if (n < 0 || n > 55) {
        fprintf(stderr, "n = %d is outside 0..55\n", n);
        return 2;
    }
    if (scanf("%55s", queue) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the queue is longer than 55 characters\n");
        return 2;
    }
    for (int step = 0; step < t; step++) {
        int swapped = 0;
        for (int i = 1; i < n;) {
            if (queue[i] == 'G' && queue[i - 1] == 'B') {
                queue[i] = 'B';
                queue[i - 1] = 'G';
                swapped = 1;
                i += 2;  // the 'B' just moved waits for the next step
            } else {
                i++;
            }
        }
        if (!swapped) break;
    }
    printf("%s", queue);
    return 0;
}
