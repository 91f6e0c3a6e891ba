// Queue swap passes: a queue of boys and girls after t steps in which each boy lets the girl behind him pass.
// Keywords: queue simulation, boys and girls, swapping neighbours, time steps, BG string, boys and
// girls queue, girls move forward, swap each second, BG string after t seconds.
// Input: two integers n t with 1 <= n <= 55 and 0 <= t <= 2147483647, then the queue as one token of exactly n characters, each 'B' or 'G'.
// Output: the queue after t steps, no newline; in one step every 'B' directly in front of a 'G' swaps with it, all at once.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the steps are simulated: one left-to-right sweep swaps each "BG" into "GB", skipping past
// the boy just moved; a step that swaps nothing ends the run.
// Cost: at most t steps of n; a step that swaps nothing ends the run early, since every later
// step would leave the queue as it is, so at most about 2n steps are made whatever t is.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int n;
long long t;     // read wide, so that 4294967297 cannot wrap into range
char queue[56];  // changed in place

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "queue_swap_passes: %s\n", what);
    exit(2);
}

int main() {
    long long wideN;
    if (scanf("%lld %lld", &wideN, &t) != 2) refuse("expected two integers n t");
    if (wideN < 1 || wideN > 55) {
        fprintf(stderr, "queue_swap_passes: n = %lld is outside 1..55\n", wideN);
        exit(2);
    }
    if (t < 0 || t > 2147483647) {
        fprintf(stderr, "queue_swap_passes: t = %lld is outside 0..2147483647\n", t);
        exit(2);
    }
    n = (int)wideN;
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%55s%n", &from, queue, &to) != 1) refuse("expected the queue after n t");
    if ((int)strlen(queue) != to - from) refuse("the queue holds a NUL byte");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("the queue is longer than 55 characters");
    if ((int)strlen(queue) != n) refuse("the queue does not hold exactly n characters");
    for (int p = 0; p < n; p++)
        if (queue[p] != 'B' && queue[p] != 'G')
            refuse("the queue holds a character other than 'B' and 'G'");
    for (long long step = 0; step < t; step++) {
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
