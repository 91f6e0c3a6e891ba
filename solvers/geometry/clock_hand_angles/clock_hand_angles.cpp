// Clock hand angles: for a time on a 24-hour clock, the angles by which the hour and the minute
// hand of a 12-hour clock turn forward from 12:00, both in [0, 360).
// Keywords: analogue clock, clock hands, hour hand, minute hand, angle, time of day, analog clock,
// hour and minute angles, degrees, time to angle, clock angle problem.
// Input: the time "hh:mm", hours and minutes read as reals around a colon (a digital clock shows
// whole numbers, fractions are taken as they come), 0 <= hh <= 23, 0 <= mm <= 59.
// Output: "hour minute" with one decimal each (hour hand first), no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: single-precision arithmetic throughout.
// Cost: constant.
#include <cstdio>

float h, m;

int main() {
    if (scanf("%f:%f", &h, &m) != 2) {
        fprintf(stderr, "clock_hand_angles: expected a time hh:mm\n");
        return 2;
    }
    // NaN fails both tests.
    if (!(0 <= h && h <= 23)) {
        fprintf(stderr, "clock_hand_angles: hours %g are outside 0..23\n", h);
        return 2;
    }
    if (!(0 <= m && m <= 59)) {
        fprintf(stderr, "clock_hand_angles: minutes %g are outside 0..59\n", m);
        return 2;
    }
    float b = m / 60 + h;
    float c = 360 * b / 12;
    if (c >= 360) c -= 360;
    float e = 360 * m / 60;
    if (e == 360) e = 0;
    printf("%.1f %.1f", c, e);
    return 0;
}
