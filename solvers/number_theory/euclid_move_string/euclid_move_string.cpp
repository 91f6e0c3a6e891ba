// Compressed steps of a subtractive Euclid chain: the moves reducing (x, y) towards (1, 0) or
// (0, 1), as "<count>A" (y taken from x, count times) and "<count>B" (x taken from y) pieces, or
// "Impossible" when x and y share a divisor above 1.
// Keywords: Euclid's algorithm, subtractive Euclid, continued fraction, gcd, move string,
// subtractive euclidean algorithm, subtract the smaller, gcd steps, reduce to 1, steps as A and B.
// Input: two integers x y, each 1..2^63-1.
// Output: the pieces or "Impossible", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the subtractive chain run in blocks: the larger value takes (larger - 1) / smaller
// subtractions at once and becomes larger mod smaller, until one of the two is 0; a gcd above 1,
// found first, answers Impossible.
// Cost: O(log max(x, y)) steps.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long x, y;  // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "euclid_move_string: %s\n", what);
    exit(2);
}

long long gcd(long long a, long long b) {
    return a % b == 0 ? b : gcd(b, a % b);
}

int main() {
    errno = 0;
    if (scanf("%lld %lld", &x, &y) != 2) refuse("expected two integers x y");
    if (errno == ERANGE || x < 1 || y < 1) refuse("x and y must each be in 1..2^63-1");
    if (gcd(x, y) >= 2) {
        printf("Impossible");
        return 0;
    }
    while (x != 0 && y != 0) {
        // One less before dividing makes the last block stop at 1 instead of 0.
        if (y >= x) {
            printf("%lldB", (y - 1) / x);
            y = y % x;
        } else {
            printf("%lldA", (x - 1) / y);
            x = x % y;
        }
    }
    return 0;
}
