// Remove one hold: the least difficulty of a climbing track after removing one hold other
// than the first and the last, the difficulty being the largest gap between neighbouring holds.
// Keywords: climbing track, holds, largest gap, remove one element, minimax, heights.
// Input: n, 3 <= n <= 100, then n heights, each 0..1000, strictly increasing.
// Output: the least difficulty with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: removing hold j joins its gaps into h[j+1] - h[j-1], so the answer is the larger of
// the greatest gap and the smallest joined gap.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int n;
int x[101];  // heights at positions 1..n

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "remove_one_hold: %s\n", what);
    exit(2);
}

// Reads one 32-bit field wide, so that 4294967297 cannot wrap into range.
static int readInt(const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) refuse(what);
    if (v < -2147483648LL || v > 2147483647LL) {
        fprintf(stderr, "remove_one_hold: %lld is outside the 32-bit range\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    long long v = readInt("expected the hold count n");
    if (v < 3 || v > 100) {
        fprintf(stderr, "remove_one_hold: n = %lld is outside 3..100\n", v);
        exit(2);
    }
    n = (int)v;
    int maxGap = 0, minJoined = 1001;  // 1001 is above any joined gap
    for (int i = 1; i <= n; i++) {
        x[i] = readInt("expected n heights");
        if (x[i] < 0 || x[i] > 1000) {
            fprintf(stderr, "remove_one_hold: height %d is outside 0..1000\n", x[i]);
            exit(2);
        }
        if (i > 1 && x[i] <= x[i - 1]) refuse("the heights are not strictly increasing");
        if (i > 1 && x[i] - x[i - 1] > maxGap) maxGap = x[i] - x[i - 1];
        if (i > 2 && x[i] - x[i - 2] < minJoined) minJoined = x[i] - x[i - 2];
    }
    printf("%d", maxGap > minJoined ? maxGap : minJoined);
    return 0;
}
