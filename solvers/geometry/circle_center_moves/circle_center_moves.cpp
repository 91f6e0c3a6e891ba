// Circle centre moves: a circle of radius r is turned about a pin on its border, moving its centre
// by up to 2r a move; counts the moves from (x, y) to (x', y'): the distance over 2r, rounded up.
// Input: "r x y x' y'". Output: the count, no newline. Cost: constant.
#include <cmath>
#include <cstdio>

int r, x, y, x2, y2;

int main() {
    if (scanf("%d %d %d %d %d", &r, &x, &y, &x2, &y2) != 5) return 0;
    // Differences and 2r in 64 bits: 32-bit values far apart would overflow int.
    double dist = sqrt(pow((double)((long long)y2 - y), 2) + pow((double)((long long)x2 - x), 2));
    long long moves = (long long)ceil(dist / (double)(2LL * r));
    printf("%lld", moves);
    return 0;
}
