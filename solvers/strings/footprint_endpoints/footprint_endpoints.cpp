// Footprint endpoints: a start and stop block of a walk that left a given stretch of footprints on a road.
// Keywords: footprints, snow road, walk reconstruction, left and right steps, start and end,
// footprints in snow, where the walk started and ended, track of steps, L and R marks.
// Input: an integer n, 1 <= n <= 1016, one white-space character (the line break), then the road as one line of exactly n characters '.', 'L' and 'R', whose footprints 'L' and 'R' form at most one contiguous stretch of some 'R' followed by some 'L'.
// Output: "s t" and a newline, the blocks numbered from 1; "0 0" when the road shows no footprint.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: all 'L': from the last footprint to the block left of the stretch; all 'R': from the
// last footprint to the block beyond it; 'R' then 'L': from the first 'R' to the last 'R'.
// Cost: one pass over the road, at most 1016 footprints kept.
#include <cctype>
#include <cstdio>
#include <cstdlib>

int n;             // number of blocks
char steps[1016];  // the footprints of the stretch, in road order
int p;             // 1-based block of the first footprint
int m;             // number of footprints
int s, t;          // the answer; stays 0 0 when the road shows no footprint

static bool isFootprint(int c) {
    return c == 'L' || c == 'R';
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "footprint_endpoints: %s\n", what);
    exit(2);
}

int main() {
    long long wideN;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wideN) != 1) refuse("expected an integer n");
    if (wideN < 1 || wideN > (long long)sizeof steps) {
        fprintf(stderr, "footprint_endpoints: n = %lld is outside 1..%d\n", wideN,
                (int)sizeof steps);
        exit(2);
    }
    n = (int)wideN;
    if (!isspace(getchar())) refuse("expected a line break after n");  // the line break after n

    // Block b (1-based) holds c; the footprints are collected as one stretch of 'R' then 'L'.
    for (int b = 1; b <= n; b++) {
        int c = getchar();
        if (c == EOF || c == '\n') refuse("the road is shorter than n blocks");
        if (c != '.' && !isFootprint(c)) refuse("a block is not '.', 'L' or 'R'");
        if (!isFootprint(c)) continue;
        if (m == 0)
            p = b;
        else if (p + m != b)
            refuse("the footprints do not form one contiguous stretch");
        else if (steps[m - 1] == 'L' && c == 'R')
            refuse("an 'R' footprint follows an 'L' one");
        steps[m++] = (char)c;
    }
    int after = getchar();
    if (after != EOF && !isspace(after)) refuse("the road is longer than n blocks");

    if (m > 0 && steps[0] == 'L') {
        s = p + m - 1;
        t = p - 1;
    } else if (m > 0 && steps[0] == 'R') {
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
