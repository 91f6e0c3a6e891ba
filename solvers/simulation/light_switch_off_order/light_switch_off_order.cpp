// Light switch-off order: lights 1..n are all on; pressing button b turns off every light with
// number >= b that is still on. After m presses, prints for each light the button that turned it off.
// Input: "n m" (1 <= n, m <= 100), then m button numbers, each 1..n.
// Output: one number per light, each followed by a blank, no newline.
// Cost: O(n + m), since every light is written once.
#include <cstdio>
#include <cstdlib>

int n, m;
int *presses;  // m button numbers, in press order
int *lights;   // n entries: 0 while the light is on, else the button that turned it off

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    if (n < 1 || m < 1) {
        fprintf(stderr, "n = %d and m = %d must both be at least 1\n", n, m);
        return 2;
    }
    presses = (int *)calloc((size_t)m, sizeof(int));
    lights = (int *)calloc((size_t)n, sizeof(int));
    if (presses == NULL || lights == NULL) {
        fprintf(stderr, "no memory for %d lights and %d presses\n", n, m);
        return 2;
    }
    for (int i = 0; i < m; i++)
        if (scanf("%d", &presses[i]) != 1) break;
    for (int i = 0; i < m; i++) {
        int b = presses[i];
        // The lights that are off form a suffix, so the walk stops at the first one already off.
        // A button outside 1..n names no light and so starts no walk; k is 64-bit so that the
        // walk past light n = INT_MAX cannot overflow.
        for (long long k = b; k >= 1 && k <= n && lights[k - 1] == 0; k++) lights[k - 1] = b;
    }
    for (int k = 0; k < n; k++) printf("%d ", lights[k]);
    return 0;
}
