// Sphere exchange: holding a, b, c spheres of three colours and needing at least x, y, z of them,
// where two spheres of one colour trade for one of any other colour, whether the need can be met.
// Keywords: spheres, colour exchange, trade two for one, three colours, colours, exchange spheres.
// Input: six integers a b c x y z, each -2^31..2^31-1.
// Output: "Yes" or "No" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the spare pairs of each colour against the shortfall of the others.
// Cost: constant.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int a, b, c, x, y, z;  // the instance, as read

// A difference of two 32-bit counts, and a sum of three, exceed 32 bits: both tallies are 64-bit.
long long surplus, deficit;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "sphere_exchange: %s\n", what);
    exit(2);
}

static void tally(int have, int need) {
    if (have >= need)
        surplus += ((long long)have - need) / 2;  // an odd spare sphere trades for nothing
    else
        deficit += (long long)need - have;
}

int main() {
    long long v[6];  // read wide, so that 4294967297 cannot wrap into range
    for (int i = 0; i < 6; i++) {
        errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
        if (scanf("%lld", &v[i]) != 1) refuse("expected six integers a b c x y z");
        if (errno == ERANGE || v[i] < INT_MIN || v[i] > INT_MAX)
            refuse("a count is outside -2^31..2^31-1");
    }
    a = (int)v[0], b = (int)v[1], c = (int)v[2], x = (int)v[3], y = (int)v[4], z = (int)v[5];
    tally(a, x);
    tally(b, y);
    tally(c, z);
    puts(surplus < deficit ? "No" : "Yes");
    return 0;
}
