// Lattice right triangle: places a right triangle with legs a and b on integer points so that no
// side is parallel to an axis, or says "NO".
// Keywords: right triangle, lattice points, integer coordinates, Pythagorean triple, legs, legs a
// and b, no side parallel to axes.
// Input: two whole numbers "a b" (read as reals), 1 <= a, b < 2^63.
// Output: "NO" and a newline, or "YES" and the vertices (x, 0), (0, y), (h, g), one per line,
// each line ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the first leg is an integer vector (x, y) of length a, x, y > 0; the second is that
// vector turned a right angle and scaled by b/a; the answer uses the smallest x that works. Every
// such (x, y) is d (m^2 - n^2, 2mn) or d (2mn, m^2 - n^2) with d c = a, m > n > 0 coprime and
// m + ni a product of Gaussian primes over the primes 1 mod 4 of c, which come from factoring a
// by trial division, Miller-Rabin and Pollard's rho. Products past 64 bits are exact in 128 bits.
// Cost: about a^(1/4) steps of Pollard's rho, then one test per vector (x, y): below 10^6 of them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

typedef unsigned long long u64;
typedef unsigned __int128 u128;

double a, b;
long long A, B;          // the legs as whole numbers, A <= B
long long k;             // A / gcd(A, B): B x / A is whole exactly when k divides x
long long bestX, bestY;  // the smallest x found that works, A while there is none

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "lattice_right_triangle: %s\n", what);
    exit(2);
}

// Refuses x unless it is a whole number in 1..2^63-1, so that it converts exactly to the 64-bit
// integer the divisibility tests work on (NaN fails the test).
static void checkLeg(const char *name, double x) {
    if (!(1 <= x && x < 9223372036854775808.0) || x != (double)(long long)x) {
        fprintf(stderr, "lattice_right_triangle: %s = %g is not a whole number in 1..2^63-1\n",
                name, x);
        exit(2);
    }
}

// Integer square root of v (0 <= v < 2^126) when v is a perfect square, else -1.
static long long exactRoot(__int128 v) {
    long long s = 0;
    for (long long step = 1LL << 62; step > 0; step >>= 1)
        if ((__int128)(s + step) * (s + step) <= v) s += step;
    return (__int128)s * s == v ? s : -1;
}

static u64 gcd(u64 x, u64 y) {
    while (y != 0) {
        u64 t = x % y;
        x = y;
        y = t;
    }
    return x;
}

static u64 mulMod(u64 x, u64 y, u64 m) {
    return (u64)((u128)x * y % m);
}

static u64 powMod(u64 x, u64 e, u64 m) {
    u64 r = 1;
    for (; e > 0; e >>= 1, x = mulMod(x, x, m))
        if (e & 1) r = mulMod(r, x, m);
    return r;
}

// Miller-Rabin: the first twelve primes as bases decide every 64-bit n.
static bool isPrime(u64 n) {
    static const u64 bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2) return false;
    for (u64 q : bases)
        if (n % q == 0) return n == q;
    u64 d = n - 1;
    int s = 0;
    for (; d % 2 == 0; d /= 2) s++;
    for (u64 q : bases) {
        u64 x = powMod(q, d, n);
        if (x == 1 || x == n - 1) continue;
        int r = 1;
        for (; r < s; r++) {
            x = mulMod(x, x, n);
            if (x == n - 1) break;
        }
        if (r == s) return false;
    }
    return true;
}

// A proper factor of a composite n without prime factors below 1000 (Pollard's rho with Floyd's
// cycle finding, one gcd per 64 steps; a fresh constant when the cycle closes on n itself).
static u64 rhoFactor(u64 n) {
    for (u64 c = 1;; c++) {
        auto f = [&](u64 v) { return (mulMod(v, v, n) + c) % n; };
        u64 x = 2, y = 2, d = 1;
        while (d == 1) {
            u64 x0 = x, y0 = y, q = 1;
            for (int i = 0; i < 64; i++) {
                x = f(x);
                y = f(f(y));
                q = mulMod(q, x > y ? x - y : y - x, n);
            }
            d = gcd(q, n);
            if (d == n) {  // the batch overshot: redo it one step at a time
                x = x0;
                y = y0;
                do {
                    x = f(x);
                    y = f(f(y));
                    d = gcd(x > y ? x - y : y - x, n);
                } while (d == 1);
            }
        }
        if (d != n) return d;
    }
}

// Adds the primes of n, with their multiplicities, to found.
static void splitPrimes(u64 n, std::vector<u64> &found) {
    if (n == 1) return;
    if (isPrime(n)) {
        found.push_back(n);
        return;
    }
    u64 d = rhoFactor(n);
    splitPrimes(d, found);
    splitPrimes(n / d, found);
}

// m + ni with m^2 + n^2 = p, for a prime p = 1 mod 4: s = t^((p-1)/4) squares to -1 for a
// non-residue t, and Euclid on (p, s) stops at the first remainder m below sqrt(p).
static void twoSquares(u64 p, long long &m, long long &n) {
    u64 s = 1;
    for (u64 t = 2; mulMod(s, s, p) != p - 1; t++) s = powMod(t, (p - 1) / 4, p);
    u64 x = p, y = s;
    while ((u128)y * y > p) {
        u64 r = x % y;
        x = y;
        y = r;
    }
    m = (long long)y;
    n = exactRoot((__int128)(p - y * y));
}

struct Gauss {
    long long re, im;
};

// Components stay below sqrt(A) in absolute value: each is at most the root of the norm.
static Gauss times(Gauss z, Gauss w) {
    return {z.re * w.re - z.im * w.im, z.re * w.im + z.im * w.re};
}

std::vector<long long> primes;  // the primes 1 mod 4 of A
std::vector<int> exps;          // their exponents in A
std::vector<Gauss> pis;         // a Gaussian prime over each: re^2 + im^2 = the prime

// Keeps (x, y), a lattice vector of length A, when it passes the tests and beats the best so far.
static void offer(long long x, long long y) {
    if (x >= bestX || x % k != 0 || y % k != 0) return;
    // g = B x / A = (B / gcd(A, B)) (x / k); g == y would make the hypotenuse horizontal.
    if ((u128)(B / (A / k)) * (u128)(x / k) == (u128)y) return;
    bestX = x;
    bestY = y;
}

// Runs z over the products of pi^f or conj(pi)^f, 0 <= f <= its exponent, over the primes from
// index i on; c is the norm of z. Its first factor is never conjugated, as that only gives the
// conjugate of another z, with the same m, n. Each coprime m > n > 0 with m^2 + n^2 = c dividing A
// arrives once.
static void enumerate(size_t i, long long c, Gauss z) {
    if (i == primes.size()) {
        long long m = llabs(z.re), n = llabs(z.im);
        if (m < n) std::swap(m, n);
        if (c == 1 || n == 0 || gcd(m, n) != 1 || (m - n) % 2 == 0) return;
        long long d = A / c;
        offer(d * (m * m - n * n), 2 * d * m * n);
        offer(2 * d * m * n, d * (m * m - n * n));
        return;
    }
    enumerate(i + 1, c, z);
    long long c0 = c;
    Gauss w = z, wc = z, pi = pis[i], pc = {pi.re, -pi.im};
    for (int f = 1; f <= exps[i]; f++) {
        c *= primes[i];
        w = times(w, pi);
        wc = times(wc, pc);
        enumerate(i + 1, c, w);
        if (c0 > 1) enumerate(i + 1, c, wc);
    }
}

// Prints a non-negative whole number of up to 128 bits in decimal, every digit exact (a double
// would round the corner's coordinates past 2^53).
static void printWhole(unsigned __int128 v) {
    char digits[40];
    int k = 0;
    do digits[k++] = (char)('0' + (int)(v % 10));
    while ((v /= 10) > 0);
    while (k > 0) putchar(digits[--k]);
}

int main() {
    if (scanf("%lf%lf", &a, &b) != 2) refuse("expected two leg lengths a b");
    checkLeg("a", a);
    checkLeg("b", b);
    if (a > b) {
        double t = a;
        a = b;
        b = t;
    }
    A = (long long)a, B = (long long)b;  // the lengths are whole numbers
    k = A / (long long)gcd(A, B);
    std::vector<u64> found;
    u64 rest = A;
    for (u64 q = 2; q < 1000 && q * q <= rest; q++)
        for (; rest % q == 0; rest /= q) found.push_back(q);
    splitPrimes(rest, found);
    std::sort(found.begin(), found.end());
    for (size_t j = 0; j < found.size(); j++) {
        if (found[j] % 4 != 1) continue;  // only primes 1 mod 4 divide a sum of two coprime squares
        if (j > 0 && found[j] == found[j - 1]) {
            exps.back()++;
            continue;
        }
        Gauss pi;
        twoSquares(found[j], pi.re, pi.im);
        primes.push_back((long long)found[j]);
        exps.push_back(1);
        pis.push_back(pi);
    }
    bestX = A;
    enumerate(0, 1, {1, 0});
    if (bestX < A) {
        long long x = bestX, y = bestY;
        __int128 g = (__int128)B * x / A;
        __int128 h = (__int128)B * y / A + x;  // up to 2^64, past 64 bits
        printf("YES\n");
        printWhole((unsigned __int128)x);
        printf(" 0\n0 ");
        printWhole((unsigned __int128)y);
        putchar('\n');
        printWhole((unsigned __int128)h);
        putchar(' ');
        printWhole((unsigned __int128)g);
        putchar('\n');
        return 0;
    }
    printf("NO\n");
    return 0;
}
