// Remove one hold: the least difficulty of a climbing track, its largest gap between neighbouring
// holds, after removing one hold other than the first and the last.
// Keywords: climbing track, holds, largest gap, remove one element, minimise the maximum, climbing
// holds, remove one hold, difficulty.
// Input: an integer n, 3 <= n <= 100, then the n heights, each in 0..1000, strictly increasing.
// Output: the least difficulty with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: removing hold j joins its gaps into h[j+1] - h[j-1], so the least difficulty is the
// larger of the greatest gap and the smallest joined gap.
// Cost: O(n).
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int n;
int x[101];  // heights at positions 1..n

// Reads one integer of the instance; refuses it when missing, unreadable or outside lo..hi. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "remove_one_hold: expected an integer %s\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "remove_one_hold: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", 3, 100);
    int maxGap = 0, minJoined = 1001;  // 1001 is above any joined gap of heights in 0..1000
    for (int i = 1; i <= n; i++) {
        x[i] = readInt("height", 0, 1000);
        if (i > 1 && x[i] <= x[i - 1]) {
            fprintf(stderr,
                    "remove_one_hold: height %d is not above the one before it: heights "
                    "must be strictly increasing\n",
                    x[i]);
            exit(2);
        }
        if (i > 1 && x[i] - x[i - 1] > maxGap) maxGap = x[i] - x[i - 1];
        if (i > 2 && x[i] - x[i - 2] < minJoined) minJoined = x[i] - x[i - 2];
    }
    printf("%d", maxGap > minJoined ? maxGap : minJoined);
    return 0;
}
