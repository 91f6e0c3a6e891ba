// Study hours schedule: plans d days (d <= 30) of study, day i between min_i and max_i hours
// (0..8), summing to exactly sumTime. Every day starts at its minimum; the remaining hours are
// handed out one at a time, day after day in turn, skipping full days.
// Input: "d sumTime", then d pairs "min max". Output: "NO", or "YES" and the hours, each followed
// by a blank, with no final newline. Cost: at most 240 hand-outs over 30 days.
#include <cstdio>

int d, sumTime;
int minTime[30], maxTime[30];
int hours[30];

int main() {
    if (scanf("%d%d", &d, &sumTime) != 2) return 0;
    if (d < 1 || d > 30) {
        fprintf(stderr, "d = %d is outside 1..30\n", d);
        return 2;
    }
    int lo = 0, hi = 0;
    for (int i = 0; i < d; i++) {
        if (scanf("%d", &minTime[i]) != 1 || scanf("%d", &maxTime[i]) != 1) return 0;
        lo += minTime[i];
        hi += maxTime[i];
        hours[i] = minTime[i];
    }
    if (sumTime < lo || sumTime > hi) {
        printf("NO\n");
        return 0;
    }
    printf("YES\n");
    int total = lo;
    for (;;)  // ends: sumTime <= hi, so the total reaches it before every day is full
        for (int i = 0; i < d; i++) {
            if (total == sumTime) {
                for (int j = 0; j < d; j++) printf("%d ", hours[j]);
                return 0;
            }
            if (maxTime[i] >= hours[i] + 1) {
                hours[i]++;
                total++;
            }
        }
}
