// Traffic light travel time: how long a car takes to drive distance l at speed v past a light at
// distance d that is green for g seconds, then red for r, cycling from green at time 0; the car
// waits at a red light.
// Keywords: traffic light, travel time, red and green phases, waiting at a light, car, signal, red
// and green, drive time, car travel.
// Input: five real numbers "l d v g r", each finite and positive, with d < l.
// Output: the travel time with eight decimals, then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: walks the phase ends from time 0 until the arrival d / v; a phase is closed at its start
// and open at its end, so arriving as the light turns red waits and arriving as it turns green
// passes. An arrival so far beyond the phases that adding either phase no longer moves the walk
// is refused, since the walk could never reach it.
// Cost: one step per light phase before the arrival.
#include <cmath>
#include <cstdio>
#include <cstdlib>

double l, d, v, g, r;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "traffic_light_travel: %s\n", what);
    exit(2);
}

// Refuses x unless it is a finite positive number (NaN fails the test).
static void checkPositive(const char *name, double x) {
    if (!(x > 0 && std::isfinite(x))) {
        fprintf(stderr, "traffic_light_travel: %s = %g is not a finite positive number\n", name, x);
        exit(2);
    }
}

int main() {
    if (scanf("%lf %lf %lf %lf %lf", &l, &d, &v, &g, &r) != 5)
        refuse("expected five numbers l d v g r");
    checkPositive("l", l);
    checkPositive("d", d);
    checkPositive("v", v);
    checkPositive("g", g);
    checkPositive("r", r);
    if (!(d < l)) refuse("the light must stand before the end of the road, d < l");
    double t = d / v;  // arrival at the light
    if (!std::isfinite(t)) refuse("the arrival time d / v is not a finite number");
    double total = 0;
    bool nextGreen = true, lastRed = false;
    while (t >= total) {
        // A phase too short to move the total is still walked: the other phase may move it.
        if (total + g == total && total + r == total)
            refuse("the arrival time d / v is too far beyond the light phases to be walked");
        total += nextGreen ? g : r;
        lastRed = !nextGreen;
        nextGreen = !nextGreen;
    }
    if (lastRed) t = total;  // arrived during red: leave when it turns green
    printf("%.8lf\n", t + (l - d) / v);
    return 0;
}
