// Best opposing guess: c is drawn uniformly from 1..n and the second player wins when its choice
// a is strictly closer to c than the first player's m; the a winning for the most c, the smallest
// on a tie.
// Keywords: guessing game, closest choice, winning probability, opponent, uniform draw, best guess
// against an opponent, closer to a random number, game of guessing, pick a number.
// Input: two integers n m, signed 64-bit, 1 <= m <= n.
// Output: a with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: m - 1 wins for the m - 1 values below m, m + 1 for the n - m values above it.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long n, m;  // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "best_opposing_guess: %s\n", what);
    exit(2);
}

int main() {
    errno = 0;
    if (scanf("%lld %lld", &n, &m) != 2) refuse("expected two integers n m");
    if (errno == ERANGE) refuse("a value is outside the 64-bit range");
    if (n < 1) refuse("n must be at least 1");
    if (m < 1 || m > n) refuse("m is outside 1..n");
    if (n == 1) {
        printf("%lld", 1LL);
        return 0;
    }
    long long half = n / 2;
    // m - 1 wins for the m - 1 values below m, m + 1 for the n - m values above it.
    if (half < m)
        printf("%lld", m - 1);
    else
        printf("%lld", m + 1);
    return 0;
}
