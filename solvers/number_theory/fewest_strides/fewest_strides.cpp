// Fewest strides: the fewest moves of length 1 to 5 that cover exactly x units, ceil(x / 5).
// Keywords: steps, stride length, ceiling division, moves to reach a point, steps of 1 to 5,
// minimum steps, reach position x, ceiling of x over 5, walking.
// Input: one integer x, 1 <= x <= 2^31 - 1.
// Output: the number of moves with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: as many strides of 5 as fit, then one shorter stride for any remainder.
// Cost: constant.
#include <cstdio>

long long x;  // the instance, read wide so that 4294967297 cannot wrap into range

int main() {
    if (scanf("%lld", &x) != 1) {
        fprintf(stderr, "fewest_strides: expected one integer x\n");
        return 2;
    }
    if (x < 1 || x > 2147483647) {
        fprintf(stderr, "fewest_strides: x = %lld is outside 1..2^31-1\n", x);
        return 2;
    }
    // Longest strides first; what is left after the 5s is a single shorter stride.
    int count = (int)(x / 5) + (x % 5 != 0 ? 1 : 0);
    printf("%d", count);
    return 0;
}
