// Caterpillar climb days: after how many whole days an observer looking at 2 pm sees a caterpillar
//   at the apple, climbing a cm an hour from 10 am to 10 pm and slipping b cm an hour at night.
// Keywords: caterpillar, snail climbing, tree, apple, day and night, climb and slip, caterpillar on
// a tree, snail climbing a wall, climb by day slip at night, days to reach.
// Input: h1 h2, the start height at 2 pm of day 0 and the apple's height, then a b, the climbing
//   and slipping speeds; each 1..100000, and h1 < h2.
// Output: the number of days with "%d", or "-1" if the caterpillar never gets there; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the first 8 hours of day 0 are climbed; if that is not enough and a <= b, the apple is
// never reached; otherwise the height is stepped a night and a day at a time, checked at the end of
// each climb.
// Cost: at most about 8400 simulated days, since each day gains at least 12 cm.
#include <cstdio>
#include <cstdlib>

int h1, h2, a, b;
int h;  // current height; stays within a few million
int days;

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside 1..100000.
static int readValue(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "caterpillar_climb_days: expected four integers h1 h2 a b\n");
        exit(2);
    }
    if (v < 1 || v > 100000) {
        fprintf(stderr, "caterpillar_climb_days: %s = %lld is outside 1..100000\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    h1 = readValue("h1");
    h2 = readValue("h2");
    a = readValue("a");
    b = readValue("b");
    if (h1 >= h2) {
        fprintf(stderr, "caterpillar_climb_days: the apple at h2 = %d is not above h1 = %d\n", h2,
                h1);
        return 2;
    }
    h = h1 + 8 * a;  // 2 pm to 10 pm of day 0
    if (h >= h2) {
        printf("0");
        return 0;
    }
    if (a <= b) {  // no net gain over a day and a night
        printf("-1");
        return 0;
    }
    // The height rises through each day and falls through each night, so checking at 10 pm suffices.
    while (h < h2) {
        h = h - 12 * b;
        h = h + 12 * a;
        days = days + 1;
    }
    printf("%d", days);
    return 0;
}
