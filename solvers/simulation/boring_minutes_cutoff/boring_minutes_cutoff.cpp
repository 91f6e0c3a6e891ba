// Boring minutes cutoff: how many minutes of a 90-minute game a viewer watches who switches off at
//   the end of the fifteenth boring minute in a row.
// Keywords: football match, boring minutes, interesting minutes, switching off, TV viewer, 15
// boring minutes, switch off the TV, 90 minutes.
// Input: the count 1 <= n <= 90, then the interesting minutes t_1 < ... < t_n, each 1..90, in
//   increasing order.
// Output: the minutes watched with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the interesting minutes are walked with minute 0 in front: the first gap of more than 15
// minutes ends the watching 15 minutes after the earlier of its two minutes; with no such gap, 15
// minutes after the last one; never past 90.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int n;
int t[92];  // t[0] = 0 is the start of the game, then t_1 .. t_n

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "boring_minutes_cutoff: expected n and n minutes\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "boring_minutes_cutoff: %s = %lld is outside %lld..%lld\n", name, v, lo,
                hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 90);
    for (int i = 1; i <= n; i++) {
        t[i] = readValue("a minute", 1, 90);
        if (i > 1 && t[i] <= t[i - 1]) {
            fprintf(stderr, "boring_minutes_cutoff: the minutes are not in increasing order\n");
            return 2;
        }
    }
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
