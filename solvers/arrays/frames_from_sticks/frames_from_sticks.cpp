// Frames from sticks: how many rectangular frames can be built from n sticks, each frame
// using two pairs of equal sticks (a square uses four equal ones).
// Keywords: sticks, frames, rectangles, pairs, counting by length, squares, rectangular frames,
// pairs of sticks, count frames.
// Input: n, 1 <= n <= 101, then n stick lengths, each 1..100.
// Output: the number of frames with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: sticks counted by length instead of sorted; the answer is the number of disjoint
// equal pairs, halved and rounded down.
// Cost: one pass over the sticks and one over the 100 lengths.
#include <cstdio>
#include <cstdlib>

int n;
int a[101];  // stick lengths, capacity: n <= 101
int r[101];  // sticks per length 0..100
int cp;      // frames from groups of four equal sticks
int cq;      // pairs left over after those groups
int p, q;    // the share of the current length
int s;       // the answer

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "frames_from_sticks: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the stick count n");
    if (v < 1 || v > 101) {
        fprintf(stderr, "frames_from_sticks: n = %lld is outside 1..101\n", v);
        exit(2);
    }
    n = (int)v;
    for (int i = 0; i < n; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected n stick lengths");
        if (v < 1 || v > 100) {
            fprintf(stderr, "frames_from_sticks: length %lld is outside 1..100\n", v);
            exit(2);
        }
        a[i] = (int)v;
        r[a[i]]++;
    }
    for (int i = 1; i <= 100; i++) {
        p = r[i] / 4;
        q = (r[i] % 4) / 2;
        cp += p;
        cq += q;
    }
    s = cq / 2 + cp;
    printf("%d", s);
    return 0;
}
