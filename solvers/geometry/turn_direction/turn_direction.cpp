// Turn direction: walking from A to B, says whether C lies to the left, to the right or straight
// ahead.
// Keywords: left or right turn, cross product, orientation, three points, road junction.
// Input: six integers "xA yA xB yB xC yC", each of magnitude at most 10^9.
// Output: "TOWARDS", "LEFT" or "RIGHT" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the sign of the cross product of AB and BC in 64-bit integers, exact within the limits.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

long long xA, yA, xB, yB, xC, yC;

// Reads one coordinate and refuses it beyond 10^9 in magnitude.
static long long readCoordinate(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "turn_direction: expected six integers xA yA xB yB xC yC, %s missing\n", name);
        exit(2);
    }
    if (v < -1000000000LL || v > 1000000000LL) {
        fprintf(stderr, "turn_direction: %s = %lld is outside -10^9..10^9\n", name, v);
        exit(2);
    }
    return v;
}

int main() {
    xA = readCoordinate("xA");
    yA = readCoordinate("yA");
    xB = readCoordinate("xB");
    yB = readCoordinate("yB");
    xC = readCoordinate("xC");
    yC = readCoordinate("yC");
    long long cross = (xB - xA) * (yC - yB) - (xC - xB) * (yB - yA);
    if (cross == 0) puts("TOWARDS");
    else if (cross > 0) puts("LEFT");
    else puts("RIGHT");
    return 0;
}
