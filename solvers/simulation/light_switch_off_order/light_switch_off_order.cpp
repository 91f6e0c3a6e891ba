// Light switch-off order: which button turned off each light, when pressing button b turns off
//   every light with number >= b that is still on.
// Keywords: lights, switches, buttons, presses, turning off, lights and buttons, which button
// turned off the light, lamps.
// Input: two integers n m, 1 <= n <= 100 lights and 1 <= m <= 100 presses, then the m button
//   numbers, each 1..n, one of them 1 (so that every light is off after the last press).
// Output: for each light 1..n the button that turned it off, each followed by a blank, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the presses are replayed in order, each marking the lights from b upwards that are still
// on; the lights that are off always form a suffix, so each walk stops at the first one already
// off.
// Cost: O(n + m), since every light is written once.
#include <cstdio>
#include <cstdlib>

int n, m;
int *presses;  // m button numbers, in press order
int *lights;   // n entries: 0 while the light is on, else the button that turned it off

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "light_switch_off_order: expected %s, an integer\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "light_switch_off_order: %s = %lld is outside %lld..%lld\n", name, v, lo,
                hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 100);
    m = readValue("m", 1, 100);
    presses = (int *)calloc((size_t)m, sizeof(int));
    lights = (int *)calloc((size_t)n, sizeof(int));
    bool pressedOne = false;  // button 1 turns off whatever is still on
    for (int i = 0; i < m; i++) {
        presses[i] = readValue("a button", 1, n);
        if (presses[i] == 1) pressedOne = true;
    }
    if (!pressedOne) {
        fprintf(stderr, "light_switch_off_order: button 1 is never pressed, so light 1 stays on\n");
        return 2;
    }
    for (int i = 0; i < m; i++) {
        int b = presses[i];
        // The lights that are off form a suffix, so the walk stops at the first one already off.
        for (int k = b; k <= n && lights[k - 1] == 0; k++) lights[k - 1] = b;
    }
    for (int k = 0; k < n; k++) printf("%d ", lights[k]);
    return 0;
}
