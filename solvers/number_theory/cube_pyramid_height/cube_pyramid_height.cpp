// Cube pyramid height: level i of the pyramid (from the top, starting at 1) needs 1 + 2 + ... + i
// cubes; the greatest number of complete levels that n cubes allow.
// Keywords: pyramid, cubes, triangular numbers, levels, tetrahedral numbers, pyramid of cubes,
// layers, how tall a pyramid, levels of cubes, triangular layers, stacking blocks, stack of cubes.
// Input: one integer n, 1 <= n <= 2^31-1.
// Output: the height with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: levels built one after another while the cubes left pay for the next one.
// Cost: about (6n)^(1/3) levels, under 2400 for n < 2^31; the running cost stays below 3*10^6.
#include <climits>
#include <cstdio>
#include <cstdlib>

int n;

int main() {
    long long n64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n64) != 1) {
        fprintf(stderr, "cube_pyramid_height: expected one integer n\n");
        exit(2);
    }
    if (n64 < 1 || n64 > INT_MAX) {
        fprintf(stderr, "cube_pyramid_height: n is outside 1..2^31-1\n");
        exit(2);
    }
    n = (int)n64;
    int left = n, cost = 1, level = 1;
    while (left >= cost) {
        left -= cost;
        level++;
        cost += level;  // level i costs i more cubes than level i - 1
    }
    printf("%d", level - 1);
    return 0;
}
