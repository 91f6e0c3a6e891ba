// Circle centre moves: a circle of radius r is turned about a pin on its border, moving its centre
// by up to 2r a move; counts the moves that bring the centre from (x, y) to (x', y').
// Keywords: circle, rotation about a pin, moving a centre, minimum moves, distance, move a circle,
// rotate around a pin, centre to a new point, minimum steps.
// Input: five integers "r x y x' y'", 1 <= r <= 2^31-1, the coordinates within 32 bits
// (-2^31..2^31-1).
// Output: the count, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the distance over 2r, rounded up; differences and 2r in 64 bits.
// Cost: constant.
#include <cmath>
#include <cstdio>
#include <cstdlib>

int r, x, y, x2, y2;

// Reads one integer into a 64-bit value and refuses it outside lo..hi.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "circle_center_moves: expected five integers r x y x' y', %s missing\n",
                name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "circle_center_moves: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    const long long lo = -2147483648LL, hi = 2147483647LL;
    r = readInt("r", 1, hi);
    x = readInt("x", lo, hi);
    y = readInt("y", lo, hi);
    x2 = readInt("x'", lo, hi);
    y2 = readInt("y'", lo, hi);
    // Differences and 2r in 64 bits: 32-bit values far apart would overflow int.
    long long dx = (long long)x2 - x, dy = (long long)y2 - y, step = 2LL * r;
    double dist = sqrt(pow((double)dy, 2) + pow((double)dx, 2));
    long long moves = (long long)ceil(dist / (double)step);
    // The double distance rounds once the squared distance passes 2^53 (a distance of 4*10^9 and
    // a sideways step of 1 rounds down to a whole number of moves): settle the count exactly, the
    // fewest moves k with (2r k)^2 >= dx^2 + dy^2, in 128 bits.
    typedef unsigned __int128 u128;
    u128 d2 = (u128)(dx < 0 ? -dx : dx) * (u128)(dx < 0 ? -dx : dx) +
              (u128)(dy < 0 ? -dy : dy) * (u128)(dy < 0 ? -dy : dy);
    while (moves > 0 && (u128)(step * (moves - 1)) * (u128)(step * (moves - 1)) >= d2) moves--;
    while ((u128)(step * moves) * (u128)(step * moves) < d2) moves++;
    printf("%lld", moves);
    return 0;
}
