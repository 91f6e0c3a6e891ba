// Cable car ascent: the minute the last student reaches the top when cars come red, green, blue
//   in turn.
// Keywords: cable car, ropeway, students, coloured cars, queue simulation, cable cars, gondola, red
// green blue cars, students going up a mountain.
// Input: three integers r g b, the students who ride only red, green and blue cars, each 0..100,
//   not all zero. A car leaves every minute from minute 0, coloured red, green, blue, red, ...;
//   each takes up to two students of its colour and reaches the top 30 minutes later.
// Output: the minute the last student arrives, with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the cars simulated minute by minute in their colour order, each taking up to two of its
// waiting students, until every group is empty; the last car's minute plus 30 is the answer.
// Cost: at most 150 cars.
#include <cstdio>
#include <cstdlib>

int r, g, b;
int count;  // 30 + the minute of the last car served

// Reads one group size wide, so that 4294967297 cannot wrap into range, and refuses it outside 0..100.
static int readGroup(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "cable_car_ascent: expected three integers r g b\n");
        exit(2);
    }
    if (v < 0 || v > 100) {
        fprintf(stderr, "cable_car_ascent: %s = %lld is outside 0..100\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    r = readGroup("r");
    g = readGroup("g");
    b = readGroup("b");
    if (r + g + b == 0) {
        fprintf(stderr, "cable_car_ascent: r, g and b are all 0; at least one student must ride\n");
        return 2;
    }
    bool rdone = r == 0, gdone = g == 0, bdone = b == 0;
    count = 29;  // the car of minute t brings it to 30 + t
    while (r > 0 || g > 0 || b > 0) {
        if (!(rdone && gdone && bdone)) {
            if (r > 0 && r <= 2) {
                r = 0;
                rdone = true;
            } else if (r > 2) {
                r -= 2;
            }
            count++;  // an empty car still takes its minute
        }
        if (!(rdone && gdone && bdone)) {
            if (g > 0 && g <= 2) {
                g = 0;
                gdone = true;
            } else if (g > 2) {
                g -= 2;
            }
            count++;
        }
        if (rdone && gdone && bdone) break;
        if (b > 0 && b <= 2) {
            b = 0;
            bdone = true;
        } else if (b > 2) {
            b -= 2;
        }
        count++;
    }
    printf("%d", count);
    return 0;
}
