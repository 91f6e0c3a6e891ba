// Turn direction: walking from A to B, says whether C lies to the left, to the right or straight
// ahead.
// Keywords: left or right turn, cross product, orientation, three points, road junction, left or
// right, turn direction, straight ahead, counter-clockwise test, CCW, orientation of three points.
// Input: six integers "xA yA xB yB xC yC", each a 64-bit signed integer (-2^63..2^63-1).
// Output: "TOWARDS", "LEFT" or "RIGHT" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the sign of the cross product of AB and BC, exact: its two products are compared as a
// sign and a 128-bit magnitude each.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long xA, yA, xB, yB, xC, yC;

// Reads one coordinate and refuses it past the 64-bit range (scanf saturates and sets ERANGE).
static long long readCoordinate(const char *name) {
    long long v;
    errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "turn_direction: expected six integers xA yA xB yB xC yC, %s missing\n",
                name);
        exit(2);
    }
    if (errno == ERANGE) {
        fprintf(stderr, "turn_direction: %s is outside the 64-bit range\n", name);
        exit(2);
    }
    return v;
}

// A product of two coordinate differences: differences take up to 65 bits and products up to
// 128, so each is held as a sign and an unsigned 128-bit magnitude.
struct Product {
    int sign;
    unsigned __int128 mag;
};

static Product product(__int128 u, __int128 v) {
    Product p;
    p.sign = (u > 0) - (u < 0);
    p.sign *= (v > 0) - (v < 0);
    unsigned __int128 mu = u < 0 ? (unsigned __int128)(-u) : (unsigned __int128)u;
    unsigned __int128 mv = v < 0 ? (unsigned __int128)(-v) : (unsigned __int128)v;
    p.mag = mu * mv;
    return p;
}

// Sign of p - q.
static int compare(Product p, Product q) {
    if (p.sign != q.sign) return p.sign > q.sign ? 1 : -1;
    if (p.mag == q.mag) return 0;
    int larger = p.mag > q.mag ? 1 : -1;
    return p.sign * larger;
}

int main() {
    xA = readCoordinate("xA");
    yA = readCoordinate("yA");
    xB = readCoordinate("xB");
    yB = readCoordinate("yB");
    xC = readCoordinate("xC");
    yC = readCoordinate("yC");
    // cross = (xB - xA) * (yC - yB) - (xC - xB) * (yB - yA), only its sign is kept
    int cross = compare(product((__int128)xB - xA, (__int128)yC - yB),
                        product((__int128)xC - xB, (__int128)yB - yA));
    if (cross == 0)
        puts("TOWARDS");
    else if (cross > 0)
        puts("LEFT");
    else
        puts("RIGHT");
    return 0;
}
