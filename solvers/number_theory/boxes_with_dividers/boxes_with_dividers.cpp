// Boxes with dividers: the fewest boxes holding a nuts when a box has at most k sections, each
// section holds at most v nuts, and b dividers are shared out, each box taking as many as it can.
// Keywords: boxes, dividers, sections, nuts, packing, capacity, partitions, compartments, minimum
// boxes, divider sections, packing nuts into boxes.
// Input: four integers k a b v (most sections per box, nuts, dividers, nuts per section), each
// 1..2^31-1.
// Output: the number of boxes with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: boxes filled one after another; runs of equal boxes are counted by division.
// Cost: at most three loop steps.
#include <climits>
#include <cstdio>
#include <cstdlib>

int k, a, b, v;  // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "boxes_with_dividers: %s\n", what);
    exit(2);
}

int main() {
    long long in[4];  // k, a, b, v read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld%lld%lld", &in[0], &in[1], &in[2], &in[3]) != 4)
        refuse("expected four integers k a b v");
    for (int i = 0; i < 4; i++)
        if (in[i] < 1 || in[i] > INT_MAX) refuse("k, a, b and v must each be in 1..2^31-1");
    k = (int)in[0], a = (int)in[1], b = (int)in[2], v = (int)in[3];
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
