// Set bit count: the number of ones in the binary notation of x, which is the fewest single
// units added on separate days to a quantity that doubles every night so that it reaches exactly
// x.
// Keywords: popcount, binary ones, doubling quantity, bits, set bits, number of ones in binary,
// bits set, bacteria doubling, Hamming weight, bit count.
// Input: one integer x, 1 <= x <= 2^63-1.
// Output: the count with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: x is halved until it is 0, adding each remainder mod 2.
// Cost: at most 63 steps.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// Reads one integer into v as "%lld" reads it ("%lli" with base 0): blanks skipped, a sign, then
// every character that can continue the number, however many. Returns 1 when it is a whole number
// within 64 bits, 0 when it is missing or not a number, -1 when it is past the 64-bit range.
// strtoll reports that range on every C library, while "%lld" wraps some numbers past 2^63 on
// others (the WebAssembly build's). Characters come through getchar_unlocked, which is faster
// and safe here: only one thread reads standard input.
static int scanLL(long long *v, int base = 10) {
    std::string t;
    int c = getchar_unlocked();
    while (c != EOF && isspace(c)) c = getchar_unlocked();
    if (c == '+' || c == '-') {
        t += (char)c;
        c = getchar_unlocked();
    }
    while (c != EOF && (isdigit(c) || (base == 0 && (isxdigit(c) || c == 'x' || c == 'X')))) {
        t += (char)c;
        c = getchar_unlocked();
    }
    if (c != EOF) ungetc(c, stdin);
    char *end;
    errno = 0;
    *v = strtoll(t.c_str(), &end, base);
    if (end == t.c_str() || *end != '\0') return 0;
    return errno == ERANGE ? -1 : 1;
}


long long x;  // the instance, as read

int main() {
    int got = scanLL(&x);
    if (got == 0) {
        fprintf(stderr, "set_bit_count: expected one integer x\n");
        exit(2);
    }
    if (got < 0 || x < 1) {
        fprintf(stderr, "set_bit_count: x is outside 1..2^63-1\n");
        exit(2);
    }
    long long count = 0;
    while (x > 0) {
        count += x % 2;
        x = x / 2;
    }
    printf("%lld", count);
    return 0;
}
