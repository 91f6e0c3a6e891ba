// Stairs move multiple: the smallest number of moves of one or two stairs that climbs exactly n
// stairs and is a multiple of m, or -1 when none is.
// Keywords: staircase, one or two steps, multiple of m, fewest moves, climbing, 1 or 2 steps,
// climbing stairs, minimum moves.
// Input: two integers n m, each 1..2^31-1.
// Output: the count, or -1, with "%d", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every count from ceil(n/2) to n is possible, so the answer is the first multiple of m
// there.
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

int n, m;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "stairs_move_multiple: %s\n", what);
    exit(2);
}

int main() {
    long long n64, m64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &n64, &m64) != 2) refuse("expected two integers n m");
    if (n64 < 1 || n64 > INT_MAX) refuse("n is outside 1..2^31-1");
    if (m64 < 1 || m64 > INT_MAX) refuse("m is outside 1..2^31-1");
    n = (int)n64, m = (int)m64;
    if (n < m) {
        printf("%d\n", -1);  // even n single moves are fewer than m
        return 0;
    }
    int c = n / 2 + (n % 2 == 1 ? 1 : 0);
    // Up to the next multiple of m in one step rather than one by one (up to 10^9 steps for
    // n near 2^31); it is at most n, since m <= n.
    if (c % m != 0) c += m - c % m;
    printf("%d\n", c);
    return 0;
}
