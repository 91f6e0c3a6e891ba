// Turn direction: walking from A to B, says whether C lies to the left, to the right or straight
// ahead, by the sign of the cross product of AB and BC in 64-bit integers.
// Input: "xA yA xB yB xC yC" (magnitudes up to about 10^9). Output: "TOWARDS", "LEFT" or "RIGHT"
// on one line. Cost: constant.
#include <cstdio>

long long xA, yA, xB, yB, xC, yC;

int main() {
    if (scanf("%lld%lld%lld%lld%lld%lld", &xA, &yA, &xB, &yB, &xC, &yC) != 6) return 0;
    long long cross = (xB - xA) * (yC - yB) - (xC - xB) * (yB - yA);
    if (cross == 0) puts("TOWARDS");
    else if (cross > 0) puts("LEFT");
    else puts("RIGHT");
    return 0;
}
