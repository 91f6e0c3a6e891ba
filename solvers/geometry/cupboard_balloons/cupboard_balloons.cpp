// Cupboard balloons: counts balloons (spheres of radius r/2) that fit in a cupboard whose front is
// a 2r-by-h rectangle topped by a semicircle of radius r, r deep: two per full layer of height r,
// then one, two or three more depending on the height left. Input: "r h" (r >= 1).
// Output: the count, no newline. Cost: constant.
#include <cstdio>

int r, h;

int main() {
    if (scanf("%d %d", &r, &h) != 2) return 0;
    int k = h / r;
    float rest = h % r;
    int extra;
    if (r * 0.5 > rest)
        extra = 1;
    else if (rest < r * 0.8660254037844386)  // sqrt(3)/2: room for a third balloon above two
        extra = 2;
    else
        extra = 3;
    printf("%lld", 2LL * k + extra);  // 64-bit: heights near 2^31 give more than 2^31 balloons
    return 0;
}
