// Arithmetic sequence membership: answers whether b is a term of the sequence a, a + c, a + 2c, ...
// Keywords: arithmetic progression, common difference, term of a sequence, divisibility, arithmetic
// sequence, is b in the sequence, first term and step, progression membership.
// Input: three integers a b c, each with |a|, |b|, |c| <= 10^9.
// Output: "YES" when b = a + k*c for some integer k >= 0, else "NO", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: b - a must be a multiple of c with the same sign (b = a when c = 0).
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long a, b, c;  // the instance, read wide so that 4294967297 cannot wrap into range

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "arithmetic_sequence_member: %s\n", what);
    exit(2);
}

// Reads one of a, b, c and checks |value| <= 10^9.
static long long readTerm(const char *name) {
    long long v;
    errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
    if (scanf("%lld", &v) != 1) refuse("expected three integers a b c");
    if (errno == ERANGE) {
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
