// Primitive root count: how many x in 1..p-1 are primitive roots modulo a prime p, that is, none
// of x^1 .. x^(p-2) is 1 modulo p and x^(p-1) is.
// Keywords: primitive roots, generators modulo p, multiplicative order, prime modulus, generators,
// multiplicative group, Euler phi, number of primitive roots, Euler's totient, phi function.
// Input: one integer p read with "%lli" (so "0x" and a leading 0 give hexadecimal and octal), a
// prime with 2 <= p <= 2000000.
// Output: the count with "%lli" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: x counts when its order modulo p is p - 1; the residues modulo a prime form a cyclic
// group, so they number phi(p - 1), found from the primes of p - 1.
// Cost: O(sqrt(p)) for the primality test and the primes of p - 1.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// Reads one integer into v as "%lld" reads it, or with base 0 as "%lli" does (a leading "0x" for
// hexadecimal, a leading 0 for octal): blanks skipped, a sign, then every character that can
// continue the number, however many. Returns 1 when that whole run is one number within 64 bits,
// 0 when it is missing or not a number, -1 when it is past the 64-bit range. With base 0 it does
// more than "%lli": a run that is a number only in part ("0x", "09", "19abc") is refused, where
// "%lli" would take its front and leave the rest. Characters come through getchar_unlocked, which
// is faster and safe here: only one thread reads standard input.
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

long long p;  // the instance, as read

long long factors[64];  // distinct primes of p - 1 (at most 15 for 64-bit p)
int factorCount;

int main() {
    if (scanLL(&p, 0) != 1) {  // base 0: decimal, octal or hexadecimal, as "%li" reads
        fprintf(stderr, "primitive_root_count: expected one integer p\n");
        return 2;
    }
    if (p < 2 || p > 2000000) {  // valid p is small enough for a search over every x up to p
        fprintf(stderr, "primitive_root_count: p = %lli is outside 2..2000000\n", p);
        return 2;
    }
    for (long long q = 2; q * q <= p; q++)
        if (p % q == 0) {
            fprintf(stderr, "primitive_root_count: p = %lli is not a prime\n", p);
            return 2;
        }
    long long n = p - 1;
    for (long long q = 2; q <= n / q; q++) {
        if (n % q != 0) continue;
        factors[factorCount++] = q;
        while (n % q == 0) n /= q;
    }
    if (n > 1) factors[factorCount++] = n;
    // The nonzero residues modulo a prime form a cyclic group of order p - 1, so exactly
    // phi(p - 1) of them have order p - 1: (p - 1) times (1 - 1/q) over the primes q of p - 1.
    long long count = p - 1;
    for (int j = 0; j < factorCount; j++) count = count / factors[j] * (factors[j] - 1);
    printf("%lli\n", count);
    return 0;
}
