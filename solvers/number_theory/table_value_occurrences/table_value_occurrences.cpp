// Table value occurrences: the number of cells (i, j) of the n x n table with cell value i * j
// equal to x.
// Keywords: multiplication table, divisors, count occurrences, cells equal to x, times table, how
// many times x appears, divisors of x.
// Input: two integers n x, each a signed 64-bit value (-2^63..2^63-1); n <= 0 leaves the table
// empty and x <= 0 is in no cell.
// Output: the count with "%lld", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: row i holds x exactly when i divides x and the column x / i is at most n, so the count
// is the number of divisors d of x with d <= n and x / d <= n. x is factored by trial division
// below 1000 and Pollard rho (with a deterministic Miller-Rabin test), and its divisors are
// listed from the factors.
// Cost: milliseconds for any 64-bit x; a 64-bit x has at most 161280 divisors.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

typedef unsigned long long u64;

long long n, x;  // the instance, as read

static u64 mulMod(u64 x, u64 y, u64 m) {
    return (u64)((unsigned __int128)x * y % m);
}

static u64 powMod(u64 x, u64 e, u64 m) {
    u64 r = 1 % m;
    for (x %= m; e > 0; e >>= 1, x = mulMod(x, x, m))
        if (e & 1) r = mulMod(r, x, m);
    return r;
}

static u64 gcdU(u64 x, u64 y) {
    while (y != 0) {
        u64 t = x % y;
        x = y;
        y = t;
    }
    return x;
}

// Deterministic Miller-Rabin for 64-bit values (these bases cover every v < 2^64).
static bool isPrime(u64 v) {
    if (v < 2) return false;
    static const u64 small[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    for (u64 p : small)
        if (v % p == 0) return v == p;
    u64 dd = v - 1;
    int r = 0;
    while ((dd & 1) == 0) {
        dd >>= 1;
        r++;
    }
    for (u64 base : small) {
        u64 x = powMod(base, dd, v);
        if (x == 1 || x == v - 1) continue;
        bool composite = true;
        for (int k = 1; k < r && composite; k++) {
            x = mulMod(x, x, v);
            if (x == v - 1) composite = false;
        }
        if (composite) return false;
    }
    return true;
}

// A proper divisor of the odd composite v (Brent's variant of Pollard rho).
static u64 properDivisor(u64 v) {
    for (u64 c = 1;; c++) {
        u64 x = 2, y = 2, ys = 2, q = 1, g = 1;
        for (u64 len = 1; g == 1; len *= 2) {
            x = y;
            for (u64 k = 0; k < len; k++) y = (mulMod(y, y, v) + c) % v;
            for (u64 k = 0; k < len && g == 1; k += 128) {
                ys = y;
                for (u64 j = 0; j < 128 && k + j < len; j++) {
                    y = (mulMod(y, y, v) + c) % v;
                    q = mulMod(q, x > y ? x - y : y - x, v);
                }
                g = gcdU(q, v);
            }
        }
        if (g == v) {
            do {
                ys = (mulMod(ys, ys, v) + c) % v;
                g = gcdU(x > ys ? x - ys : ys - x, v);
            } while (g == 1);
        }
        if (g != v) return g;
    }
}

// Appends the prime factors of v (with repetition) to f.
static void primeFactors(u64 v, std::vector<u64> &f) {
    for (u64 p = 2; p < 1000 && p * p <= v; p++)
        while (v % p == 0) {
            f.push_back(p);
            v /= p;
        }
    if (v == 1) return;
    if (v < 1000000 || isPrime(v)) {
        f.push_back(v);
        return;
    }  // no factor below 1000 left
    u64 g = properDivisor(v);
    primeFactors(g, f);
    primeFactors(v / g, f);
}

// Every divisor of m, from its prime factors.
static std::vector<u64> divisors(u64 m) {
    std::vector<u64> f;
    primeFactors(m, f);
    std::sort(f.begin(), f.end());
    std::vector<u64> divs(1, 1);
    for (size_t k = 0; k < f.size();) {
        size_t e = k;
        while (e < f.size() && f[e] == f[k]) e++;
        size_t old = divs.size();
        u64 pw = 1;
        for (size_t r = k; r < e; r++) {
            pw *= f[k];
            for (size_t i = 0; i < old; i++) divs.push_back(divs[i] * pw);
        }
        k = e;
    }
    return divs;
}

int main() {
    errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
    if (scanf("%lld%lld", &n, &x) != 2) {
        fprintf(stderr, "table_value_occurrences: expected two integers n x\n");
        exit(2);
    }
    if (errno == ERANGE) {
        fprintf(stderr, "table_value_occurrences: a value is outside the 64-bit range\n");
        exit(2);
    }
    long long count = 0;
    // Every cell is positive, so x <= 0 is in none, and n <= 0 leaves no cell at all.
    if (n >= 1 && x >= 1)
        for (u64 d : divisors((u64)x))
            if ((long long)d <= n && x / (long long)d <= n) count++;  // row d, column x / d
    printf("%lld\n", count);
    return 0;
}
