// Cupboard balloons: counts balloons (spheres of radius r/2) that fit in a cupboard whose front is
// a 2r-by-h rectangle topped by a semicircle of radius r, r deep.
// Keywords: balloons, spheres in a cupboard, packing, semicircle, stacking, balloons in a cupboard,
// spheres, semicircle top, how many balloons fit.
// Input: two integers "r h", 1 <= r <= 2^31-1, -2^31 <= h <= 2^31-1.
// Output: the count, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: two per full layer of height r, then one, two or three more depending on the height left.
// Cost: constant.
#include <cstdio>

int r, h;

int main() {
    long long R, H;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &R, &H) != 2) {
        fprintf(stderr, "cupboard_balloons: expected two integers r h\n");
        return 2;
    }
    if (R < 1 || R > 2147483647LL) {
        fprintf(stderr, "cupboard_balloons: r = %lld is outside 1..2147483647\n", R);
        return 2;
    }
    if (H < -2147483648LL || H > 2147483647LL) {
        fprintf(stderr, "cupboard_balloons: h = %lld is outside the 32-bit range\n", H);
        return 2;
    }
    r = (int)R;
    h = (int)H;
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
