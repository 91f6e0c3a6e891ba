// Next number with eight: the smallest b >= 1 such that the decimal notation of a + b contains
// the digit 8 (sign ignored; 0 has no digits).
// Keywords: digit 8, next number, decimal digits, contains an eight.
// Input: one integer a, -2^63 <= a <= 2^63-1.
// Output: b with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: candidates a + 1, a + 2, ... in 128 bits, each tested digit by digit; an eight always
// appears within twenty steps.
// Cost: at most twenty steps of at most twenty digits each.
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


long long a;

// Whether j has a decimal digit 8; a negative j shows its digits as negative remainders.
bool hasEight(__int128 j) {
    for (; j != 0; j /= 10)
        if (j % 10 == 8 || j % 10 == -8) return true;
    return false;
}

int main() {
    int got = scanLL(&a);
    if (got == 0) {
        fprintf(stderr, "next_number_with_eight: expected one integer a\n");
        exit(2);
    }
    if (got < 0) {
        fprintf(stderr, "next_number_with_eight: a is outside -2^63..2^63-1\n");
        exit(2);
    }
    // 128-bit candidates: a + b may pass the 64-bit range when a is near it.
    long long steps = 1;
    for (__int128 j = (__int128)a + 1; !hasEight(j); j++) steps++;
    printf("%lld", steps);
    return 0;
}
