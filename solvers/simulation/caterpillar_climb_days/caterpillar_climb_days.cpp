// Caterpillar climb days: a caterpillar at height h1 at 2 pm of day 0 climbs a cm per hour by day
// (10 am to 10 pm) and slips b cm per hour by night; an observer looks at 2 pm daily. Prints after
// how many whole days the caterpillar reaches the apple at height h2 > h1, or -1 if never.
// Input: h1 h2, then a b (all 1..100000). Output: the days or "-1", no newline.
// Cost: at most about 8400 simulated days, since each day gains at least 12 cm.
#include <cstdio>

int h1, h2, a, b;
int h;     // current height; stays within a few million
int days;

int main() {
    if (scanf("%d%d", &h1, &h2) != 2 || scanf("%d%d", &a, &b) != 2) return 0;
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
