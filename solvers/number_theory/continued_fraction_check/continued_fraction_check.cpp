// Continued fraction check: whether the fraction p/q equals the finite continued fraction
// a1 + 1/(a2 + 1/(... + 1/an)).
// Keywords: continued fraction, rational number, fraction expansion, Euclid's algorithm, equality,
// nested fraction, compare fractions, is p/q equal, continued fraction expansion.
// Input: p and q, then n, then the n terms a1 .. an; 1 <= q <= p <= 2^63 - 1, 0 <= n <= 2^63 - 1
// and every term 1 .. 2^63 - 1.
// Output: "YES" or "NO", no newline (n = 0 terms leave the fraction whole: "NO").
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each term is taken off the fraction as in Euclid's algorithm: p, q becomes q, p - a*q.
// Cost: one division and one multiplication per term.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long p, q, n, a;  // the fraction, the number of terms and the current term

// Reads one value; refuses it when missing, unreadable, below lo or beyond 64 bits ("%lld"
// saturates such a number and reports it with ERANGE).
static long long readValue(const char *name, long long lo) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "continued_fraction_check: expected p q, n and n terms\n");
        exit(2);
    }
    if (v < lo) {
        fprintf(stderr, "continued_fraction_check: %s = %lld is below %lld\n", name, v, lo);
        exit(2);
    }
    return v;
}

int main() {
    p = readValue("p", 1);
    q = readValue("q", 1);
    if (q > p) {
        fprintf(stderr, "continued_fraction_check: q = %lld is above p = %lld\n", q, p);
        return 2;
    }
    n = readValue("n", 0);
    bool equal = true;  // no term so far has shown the two apart
    for (long long i = 1; i <= n; i++) {
        // every term is read and checked, also after the answer is known
        a = readValue("a term", 1);
        if (!equal) continue;
        // dividing first keeps a*q <= p, so the remainder below cannot overflow
        if (q == 0 || p / q < a) {
            equal = false;
            continue;
        }
        long long r = p - a * q;
        p = q;
        q = r;
    }
    printf(equal && q == 0 ? "YES" : "NO");
    return 0;
}
