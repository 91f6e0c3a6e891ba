// Sphere exchange: holding a, b, c spheres of three colours and needing at least x, y, z of them,
// where two spheres of one colour trade for one of any other colour, decides whether the need can
// be met. Input: "a b c x y z" (non-negative 32-bit integers). Output: "Yes" or "No" and a newline.
// Cost: constant.
#include <cstdio>

int a, b, c, x, y, z;  // the instance, as read

// Sums of up to three 31-bit differences exceed 32 bits, so both tallies are 64-bit.
long long surplus, deficit;

static void tally(int have, int need) {
    if (have >= need)
        surplus += ((long long)have - need) / 2;  // an odd spare sphere trades for nothing
    else
        deficit += (long long)need - have;
}

int main() {
    if (scanf("%d%d%d%d%d%d", &a, &b, &c, &x, &y, &z) != 6) return 0;
    tally(a, x);
    tally(b, y);
    tally(c, z);
    puts(surplus < deficit ? "No" : "Yes");
    return 0;
}
