// Numbers fixed by every modulus order: how many x in [a, b] satisfy
// x mod p(1) mod p(2) mod p(3) mod p(4) = x for at least 8 of the 24 orders of four moduli.
// Keywords: remainders, modulo chain, permutations of moduli, fixed points, counting in a range,
// chain of mods, remainder, permutations of four moduli, x mod p1 mod p2, count in range.
// Input: six integers p1 p2 p3 p4 a b: four distinct moduli, each 1 .. 2^31 - 1, and
// 0 <= a <= b <= 2^31 - 1.
// Output: the count with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a chain of remainders keeps x exactly when x is below every modulus, and then for all 24
// orders, so the count is that of x in [a, b] with x < min(p1..p4), in closed form.
// Cost: constant.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int p1, p2, p3, p4, a, b;  // the instance, as read

// Reads one integer; refuses it when missing, unreadable or outside lo..hi. It is read into
// 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "modulus_order_fixed_points: expected six integers p1 p2 p3 p4 a b\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "modulus_order_fixed_points: %s = %lld is outside %lld..%lld\n", name, v,
                lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    p1 = readInt("p1", 1, INT_MAX);
    p2 = readInt("p2", 1, INT_MAX);
    p3 = readInt("p3", 1, INT_MAX);
    p4 = readInt("p4", 1, INT_MAX);
    a = readInt("a", 0, INT_MAX);
    b = readInt("b", a, INT_MAX);  // a <= b
    if (p1 == p2 || p1 == p3 || p1 == p4 || p2 == p3 || p2 == p4 || p3 == p4) {
        fprintf(stderr, "modulus_order_fixed_points: the four moduli are not distinct\n");
        return 2;
    }
    int m = p1;
    if (p2 < m) m = p2;
    if (p3 < m) m = p3;
    if (p4 < m) m = p4;
    if (m < a)
        printf("%d\n", 0);
    else if (b < m)
        printf("%d\n", b + 1 - a);  // b < m keeps b + 1 within 32 bits
    else
        printf("%d\n", m - a);  // a .. m-1
    return 0;
}
