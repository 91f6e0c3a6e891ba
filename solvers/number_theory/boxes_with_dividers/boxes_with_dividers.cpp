// Boxes with dividers: reads k (most sections per box), a (nuts), b (dividers) and v (nuts per
// section), all positive, and prints the fewest boxes holding every nut when each box takes as
// many dividers as it can; no newline follows.
// Cost: one step per box, at most a steps.
#include <cstdio>

int k, a, b, v;  // the instance, as read

int main() {
    if (scanf("%d%d%d%d", &k, &a, &b, &v) != 4) return 0;
    // 64 bits: sections * v and dividers + 1 can pass 2^31 - 1 for 32-bit inputs
    long long left = a, dividers = b;
    int boxes = 0;  // at most a: every box takes at least v >= 1 nuts
    while (left > 0) {
        if (dividers <= 0) {
            left = left - v;  // one section
        } else {
            long long sections = dividers + 1 < k ? dividers + 1 : k;
            left = left - sections * v;
            dividers = dividers + 1 - k;  // below zero means none are left
        }
        boxes = boxes + 1;
    }
    printf("%d", boxes);
    return 0;
}
