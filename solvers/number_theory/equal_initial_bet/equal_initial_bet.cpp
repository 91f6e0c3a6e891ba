// Equal initial bet: five players all started with the same positive number of coins and only
// passed coins among themselves; from their final counts, that starting number, or -1 when no
// positive one fits.
// Keywords: coins, initial bet, equal start, five players, passing coins, same starting coins, sum
// divisible by five, starting stake.
// Input: five integers, each read on its own, each -2^31..2^31-1.
// Output: the starting number with "%d" and a newline, or "-1" written with puts.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the total must be a positive multiple of 5.
// Cost: constant.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int c[5];

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "equal_initial_bet: %s\n", what);
    exit(2);
}

int main() {
    for (int i = 0; i < 5; i++) {
        long long v;  // read wide, so that 4294967297 cannot wrap into range
        errno = 0;    // "%lld" saturates a number past 64 bits and reports it with ERANGE
        if (scanf("%lld", &v) != 1) refuse("expected five integers");
        if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
            refuse("a count is outside -2^31..2^31-1");
        c[i] = (int)v;
    }
    // 64-bit total: five counts near the 32-bit limit would overflow an int sum.
    long long total = 0;
    for (int i = 0; i < 5; i++) total += c[i];
    if (total % 5 != 0 || total / 5 <= 0)
        puts("-1");
    else
        printf("%d\n", (int)(total / 5));
    return 0;
}
