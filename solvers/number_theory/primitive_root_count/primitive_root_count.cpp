// Primitive root count: how many x in 1..p-1 are primitive roots modulo a prime p, that is, none
// of x^1 .. x^(p-2) is 1 modulo p and x^(p-1) is.
// Keywords: primitive roots, generators modulo p, multiplicative order, prime modulus.
// Input: one integer p read with "%lli" (so "0x" and a leading 0 give hexadecimal and octal), a
// prime with 2 <= p <= 2000000.
// Output: the count with "%lli" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: x has order p - 1 exactly when x^(p-1) is 1 and no x^((p-1)/q) is, for the primes q of
// p - 1 (every smaller order divides one of those exponents).
// Cost: about p * log p * (distinct primes of p - 1) multiplications modulo p, about a second at
// the limit.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// Reads one integer into v as "%lld" reads it ("%lli" with base 0): blanks skipped, a sign, then
// every character that can continue the number, however many. Returns 1 when it is a whole number
// within 64 bits, 0 when it is missing or not a number, -1 when it is past the 64-bit range.
// strtoll reports that range on every C library, while "%lld" wraps some numbers past 2^63 on
// others (the WebAssembly build's).
static int scanLL(long long *v, int base = 10) {
    std::string t;
    int c = getchar();
    while (c != EOF && isspace(c)) c = getchar();
    if (c == '+' || c == '-') {
        t += (char)c;
        c = getchar();
    }
    while (c != EOF && (isdigit(c) || (base == 0 && (isxdigit(c) || c == 'x' || c == 'X')))) {
        t += (char)c;
        c = getchar();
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

// a * b mod p for a, b in [0, p); 128 bits only where a 64-bit product could overflow
long long mulmod(long long a, long long b) {
    if (p <= 3037000499L) return a * b % p;
    return (long long)((unsigned __int128)a * (unsigned __int128)b % (unsigned __int128)p);
}

// x^e mod p by squaring (x^0 is 1 mod p)
long long powmod(long long x, long long e) {
    long long r = 1 % p, s = x % p;
    for (; e > 0; e >>= 1) {
        if (e & 1) r = mulmod(r, s);
        s = mulmod(s, s);
    }
    return r;
}

int main() {
    if (scanLL(&p, 0) != 1) {  // base 0: decimal, octal or hexadecimal, as "%li" reads
        fprintf(stderr, "primitive_root_count: expected one integer p\n");
        return 2;
    }
    if (p < 2 || p > 2000000) {  // the search visits every x up to p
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
    long long count = 0;
    for (long long x = 1; x <= p; x++) {  // x = p never qualifies: its powers are 0
        // x^(p-1) = 1 with no earlier power 1 means the order of x is p - 1, which holds exactly
        // when no x^((p-1)/q) is 1 for a prime q of p - 1 (every smaller order divides one)
        long long flag = 0;
        for (int j = 0; j < factorCount && !flag; j++)
            if (powmod(x, (p - 1) / factors[j]) == 1) flag = 1;
        if (!flag && powmod(x, p - 1) == 1) count++;
    }
    printf("%lli\n", count);
    return 0;
}
