// Traffic light travel time: a car drives distance l at speed v past a light at distance d that is
// green for g seconds, then red for r, cycling from green at time 0; it waits at a red light.
// A phase is closed at its start and open at its end: arriving as the light turns red waits,
// arriving as it turns green passes. Input: "l d v g r". Output: the time with eight decimals.
// Cost: one step per light phase before the arrival.
#include <cstdio>

double l, d, v, g, r;

int main() {
    if (scanf("%lf %lf %lf %lf %lf", &l, &d, &v, &g, &r) != 5) return 0;
    double t = d / v;  // arrival at the light
    double total = 0;
    bool nextGreen = true, lastRed = false;
    while (t >= total) {
        total += nextGreen ? g : r;
        lastRed = !nextGreen;
        nextGreen = !nextGreen;
    }
    if (lastRed) t = total;  // arrived during red: leave when it turns green
    printf("%.8lf\n", t + (l - d) / v);
    return 0;
}
