// Arithmetic sequence membership: answers whether b is a term of the sequence a, a + c, a + 2c, ...
// Keywords: arithmetic progression, common difference, term of a sequence, divisibility, arithmetic
// sequence, is b in the sequence, first term and step, progression membership.
// Input: three integers a b c, each with |a|, |b|, |c| <= 10^9.
// Output: "YES" when b = a + k*c for some integer k >= 0, else "NO", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: b - a must be a multiple of c with the same sign (b = a when c = 0).
// Cost: constant.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

long long a, b, c;  // the instance, read wide so that 4294967297 cannot wrap into range

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "arithmetic_sequence_member: %s\n", what);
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

// Reads one of a, b, c and checks |value| <= 10^9.
static long long readTerm(const char *name) {
    long long v;
    int got = scanLL(&v);
    if (got == 0) refuse("expected three integers a b c");
    if (got < 0) {
        fprintf(stderr, "arithmetic_sequence_member: %s is outside -10^9..10^9\n", name);
        exit(2);
    }
    if (v < -1000000000 || v > 1000000000) {
        fprintf(stderr, "arithmetic_sequence_member: %s = %lld is outside -10^9..10^9\n", name, v);
        exit(2);
    }
    return v;
}

// b is reached from a in k >= 0 steps of c exactly when b - a is a non-negative multiple of c.
static bool member() {
    long long d = b - a;  // at most 2 * 10^9 in magnitude, so 64 bits hold it
    if (c == 0) return d == 0;
    if (c > 0) return d >= 0 && d % c == 0;
    return d <= 0 && (-d) % (-c) == 0;
}

int main() {
    a = readTerm("a");
    b = readTerm("b");
    c = readTerm("c");
    printf(member() ? "YES" : "NO");
    return 0;
}
