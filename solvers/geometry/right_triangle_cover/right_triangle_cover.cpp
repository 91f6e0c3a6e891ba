// Right triangle cover: for a point (x, y), x != 0 and y != 0, the far corner of an axis-parallel
// rectangle at the origin, prints the other vertices A = (x1, y1) and C = (x2, y2), x1 < x2, of the
// smallest right isosceles triangle with the right angle at the origin that contains the rectangle.
// Input: "x y". Output: "x1 y1 x2 y2" on one line. Cost: constant.
#include <cstdio>

long long x, y;

int main() {
    if (scanf("%lld%lld", &x, &y) != 2) return 0;
    // The legs lie on the axes, |x| + |y| from the origin on the rectangle's sides.
    if (x >= 0 && y >= 0)
        printf("%lld %lld %lld %lld\n", 0LL, x + y, x + y, 0LL);
    else if (x < 0 && y >= 0)
        printf("%lld %lld %lld %lld\n", x - y, 0LL, 0LL, y - x);
    else if (x < 0 && y < 0)
        printf("%lld %lld %lld %lld\n", x + y, 0LL, 0LL, x + y);
    else
        printf("%lld %lld %lld %lld\n", 0LL, y - x, x - y, 0LL);
    return 0;
}
