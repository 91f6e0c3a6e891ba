// Bus meetings count: how many buses coming the other way a traveller meets on the road from A to
//   B, not counting meetings in the cities.
// Keywords: buses, timetable, oncoming buses, meetings on the road, departures every b minutes,
// buses from the opposite direction, how many buses meet, driver.
// Input: a ta, then b tb, then the departure time hh:mm. Buses from B leave every b minutes from
//   05:00 up to the last departure before midnight and take tb minutes; the traveller's bus takes
//   ta minutes (a, the frequency from A, plays no part). a, ta, b, tb are each 1..120; hh is
//   0..23 and mm 0..59.
// Output: the count with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every bus leaving B from 05:00 to before midnight is tried, counting those whose time on
// the road overlaps the traveller's by more than an instant.
// Cost: at most 1140 departures.
#include <cstdio>
#include <cstdlib>

int a, ta, b, tb;
int hh, mm;
int start, end;  // the traveller's journey, in minutes after midnight
int count;

// Refuses a value read wide (so that 4294967297 cannot wrap into range) outside lo..hi.
static int checkValue(const char *name, long long v, long long lo, long long hi) {
    if (v < lo || v > hi) {
        fprintf(stderr, "bus_meetings_count: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    long long v[6];
    if (scanf("%lld %lld", &v[0], &v[1]) != 2 || scanf("%lld %lld", &v[2], &v[3]) != 2 ||
        scanf("%lld:%lld", &v[4], &v[5]) != 2) {
        fprintf(stderr, "bus_meetings_count: expected a ta, b tb and a time hh:mm\n");
        return 2;
    }
    a = checkValue("a", v[0], 1, 120);
    ta = checkValue("ta", v[1], 1, 120);
    b = checkValue("b", v[2], 1, 120);
    tb = checkValue("tb", v[3], 1, 120);
    hh = checkValue("hh", v[4], 0, 23);
    mm = checkValue("mm", v[5], 0, 59);
    start = hh * 60 + mm;
    end = start + ta;
    for (int t = 300; t < 1440; t += b) {
        // Journeys that only touch at an instant meet in a city, which does not count.
        int from = t > start ? t : start;
        int to = t + tb < end ? t + tb : end;
        if (from < to) count = count + 1;
    }
    printf("%d\n", count);
    return 0;
}
