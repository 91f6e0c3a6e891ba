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
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

int c[5];

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "equal_initial_bet: %s\n", what);
    exit(2);
}

// Reads one integer into v as "%lld" reads it: blanks skipped, a sign, then every digit that
// follows, however many. Returns 1 when it is a whole number within 64 bits, 0 when it is missing
// or not a number, -1 when it is past the 64-bit range. strtoll reports that range on every C
// library, while "%lld" wraps some numbers past 2^64 on others (the WebAssembly build's), which
// would let a 40-digit number pass as a small one.
static int scanLL(long long *v) {
    std::string t;
    int c = getchar_unlocked();
    while (c != EOF && isspace(c)) c = getchar_unlocked();
    if (c == '+' || c == '-') {
        t += (char)c;
        c = getchar_unlocked();
    }
    while (c != EOF && isdigit(c)) {
        t += (char)c;
        c = getchar_unlocked();
    }
    if (c != EOF) ungetc(c, stdin);
    char *end;
    errno = 0;
    *v = strtoll(t.c_str(), &end, 10);
    if (end == t.c_str() || *end != '\0') return 0;
    return errno == ERANGE ? -1 : 1;
}

int main() {
    for (int i = 0; i < 5; i++) {
        long long v;  // read wide, so that 4294967297 cannot wrap into range
        int got = scanLL(&v);
        if (got == 0) refuse("expected five integers");
        if (got < 0 || v < INT_MIN || v > INT_MAX) refuse("a count is outside -2^31..2^31-1");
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
