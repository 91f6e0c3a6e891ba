// Best bracketing of three numbers: the largest value made by putting + and * between x, y and
// z in this order, with any brackets.
// Keywords: expression, brackets, plus and times, maximum value, operator placement, plus and
// multiply, parentheses, largest expression value, three numbers.
// Input: three integers x y z, each read on its own, each >= 1, with every candidate x + y*z,
// x*(y + z), x*y*z, (x + y)*z and x + y + z at most 2^31-1.
// Output: the maximum with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the five candidates compared in turn. x*y + z needs no candidate of its own: it never
// exceeds x*(y + z) (x >= z) or (x + y)*z (x < z).
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

int x, y, z;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "max_three_expression: %s\n", what);
    exit(2);
}

// Reads one value >= 1 that fits in 32 bits, read wide so that 4294967297 cannot wrap into range.
static int readValue(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) refuse("expected three integers x y z");
    if (v < 1 || v > INT_MAX) {
        fprintf(stderr, "max_three_expression: %s is outside 1..2^31-1\n", name);
        exit(2);
    }
    return (int)v;
}

int main() {
    x = readValue("x");
    y = readValue("y");
    z = readValue("z");
    // x*y*z reaches about 2^93 for 32-bit values, hence 128 bits for the range check.
    __int128 X = x, Y = y, Z = z;
    __int128 all[5] = {X + Y * Z, X * (Y + Z), X * Y * Z, (X + Y) * Z, X + Y + Z};
    for (int i = 0; i < 5; i++)
        if (all[i] > INT_MAX) refuse("a candidate value passes 2^31-1");
    int best = x + y * z;
    int cand[4] = {x * (y + z), x * y * z, (x + y) * z, x + y + z};
    for (int i = 0; i < 4; i++)
        if (cand[i] > best) best = cand[i];
    printf("%d", best);
    return 0;
}
