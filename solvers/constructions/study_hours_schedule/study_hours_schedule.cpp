// Study hours schedule: plans d days of study, day i between min_i and max_i hours, summing to
// exactly sumTime, or says "NO".
// Keywords: study plan, schedule, hours per day, bounded sum, exam preparation, timetable, study
// hours, sumTime, min and max hours per day.
// Input: "d sumTime", 1 <= d <= 30, 0 <= sumTime <= 240, then d pairs "min max" with
// 0 <= min <= max <= 8.
// Output: "NO" and a newline, or "YES" and a newline, then the hours, each followed by a blank,
// with no final newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every day starts at its minimum; the remaining hours are handed out one at a time, day
// after day in turn, skipping full days.
// Cost: at most 240 hand-outs over 30 days.
#include <cstdio>
#include <cstdlib>

int d, sumTime;
int minTime[30], maxTime[30];
int hours[30];

// Reads one integer into a 64-bit value and refuses it outside lo..hi.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "study_hours_schedule: expected %s\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "study_hours_schedule: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    d = readInt("d", 1, 30);
    sumTime = readInt("sumTime", 0, 240);
    int lo = 0, hi = 0;
    for (int i = 0; i < d; i++) {
        minTime[i] = readInt("min", 0, 8);
        maxTime[i] = readInt("max", minTime[i], 8);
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
