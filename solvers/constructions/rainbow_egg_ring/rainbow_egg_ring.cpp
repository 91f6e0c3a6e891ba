// Rainbow egg ring: colours n eggs in a circle with R, O, Y, G, B, I, V so that every colour is
// used and any four neighbouring eggs differ.
// Keywords: rainbow, seven colours, circle colouring, eggs, ROYGBIV, cyclic pattern, rainbow
// colours, circle of eggs, four neighbours differ.
// Input: one integer n, 7 <= n <= 100.
// Output: n letters, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: ROYGBIV repeated, then a short tail chosen by n mod 7.
// Cost: O(n).
#include <cstdio>

const char pattern[] = "ROYGBIV";

int main() {
    long long n;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n) != 1) {
        fprintf(stderr, "rainbow_egg_ring: expected one integer n\n");
        return 2;
    }
    if (n < 7 || n > 100) {
        fprintf(stderr, "rainbow_egg_ring: n = %lld is outside 7..100\n", n);
        return 2;
    }
    int q = (int)n / 7, r = (int)n % 7;
    for (int i = 0; i < q; i++) printf("%s", pattern);
    if (r <= 3)  // the last r of O, Y, G keep every window of four distinct across the wrap
        for (int i = 4 - r; i <= 3; i++) putchar(pattern[i]);
    else
        for (int i = 0; i < r; i++) putchar(pattern[i]);
    return 0;
}
