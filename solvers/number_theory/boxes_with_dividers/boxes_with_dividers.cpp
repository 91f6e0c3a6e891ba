// Boxes with dividers: reads k (most sections per box), a (nuts), b (dividers) and v (nuts per
// section), all positive, and prints the fewest boxes holding every nut when each box takes as
// many dividers as it can; no newline follows.
// Cost: at most three loop steps (runs of equal boxes are counted by division).
#include <cstdio>

int k, a, b, v;  // the instance, as read

int main() {
    if (scanf("%d%d%d%d", &k, &a, &b, &v) != 4) return 0;
    // 64 bits: sections * v and dividers + 1 can pass 2^31 - 1 for 32-bit inputs
    long long left = a, dividers = b;
    int boxes = 0;  // at most a: every box takes at least v >= 1 nuts
    while (left > 0) {
        if (dividers <= 0 || k == 1) {
            // every box from here on has one section (k = 1 never uses a divider): ceil(left / v)
            // such boxes at once, as many as one-at-a-time steps would take
            long long n = (left + v - 1) / v;
            left = left - n * v;
            boxes = boxes + (int)n;
        } else if (dividers >= k - 1) {
            // boxes of k sections while dividers last: take them in one jump, stopping where the
            // one-at-a-time walk would (dividers run short or the nuts run out)
            long long full = (long long)k * v;  // nuts in a box of k sections
            long long byDividers = dividers / (k - 1), byNuts = (left + full - 1) / full;
            long long n = byDividers < byNuts ? byDividers : byNuts;
            left = left - n * full;
            dividers = dividers - n * (k - 1);
            boxes = boxes + (int)n;
        } else {
            long long sections = dividers + 1 < k ? dividers + 1 : k;
            left = left - sections * v;
            dividers = dividers + 1 - k;  // below zero means none are left
            boxes = boxes + 1;
        }
    }
    printf("%d", boxes);
    return 0;
}
