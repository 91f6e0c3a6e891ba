// Clock hand angles: for a time on a 24-hour clock, the angles by which the hour and the minute
// hand of a 12-hour clock turn forward from 12:00, both in [0, 360), in single precision.
// Input: the time "hh:mm" (00:00 to 23:59), hours and minutes read with "%f:%f".
// Output: "hour minute" with one decimal each (hour hand first), no newline. Cost: constant.
#include <cstdio>

float h, m;

int main() {
    if (scanf("%f:%f", &h, &m) != 2) return 0;
    float b = m / 60 + h;
    float c = 360 * b / 12;
    if (c >= 360) c -= 360;
    float e = 360 * m / 60;
    if (e == 360) e = 0;
    printf("%.1f %.1f", c, e);
    return 0;
}
