// Footprint endpoints: a road of n blocks (numbered from 1) shows one contiguous stretch of
// footprints, 'R' (last left towards the right) or 'L' (towards the left), the other blocks '.'.
// Prints one start block s and stop block t of a walk that leaves exactly these footprints.
// Input: n, a line break, then the road as one line of '.', 'L' and 'R'.
// Output: "s t" and a newline.
// Cost: one pass over the road, at most 1016 footprints kept.
#include <cstdio>

int n;               // number of blocks (not needed beyond reading)
char steps[1016];    // the footprints of the stretch, in road order
int p;               // 1-based block of the first footprint
int m;               // number of footprints
int s, t;            // the answer; stays 0 0 when the road shows no footprint

static bool isFootprint(int c) { return c == 'L' || c == 'R'; }

int main() {
    if (scanf("%d", &n) != 1) return 0;
    getchar();  // the line break after n

    int c;
    do {
        c = getchar();
        p++;
    } while (c == '.');

    // The first non-'.' character opens the stretch; footprints follow until a non-footprint.
    while (true) {
        if (m == (int)sizeof steps) {
            fprintf(stderr, "more than %d footprints\n", (int)sizeof steps);
            return 2;
        }
        steps[m++] = (char)c;
        c = getchar();
        if (!isFootprint(c)) break;
    }

    if (steps[0] == 'L') {
        s = p + m - 1;
        t = p - 1;
    } else if (steps[0] == 'R') {
        int r = 0;
        while (r < m && steps[r] == 'R') r++;
        if (r == m) {
            s = p + r - 1;  // went left over the stretch, then back right one block beyond it
            t = p + r;
        } else {
            s = p;
            t = p + r - 1;
        }
    }
    printf("%d %d\n", s, t);
    return 0;
}
