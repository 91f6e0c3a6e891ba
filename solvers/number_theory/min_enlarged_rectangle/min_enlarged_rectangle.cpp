// Smallest enlarged rectangle: the smallest area a1*b1 >= 6n of a rectangle with sides a1 >= a
// and b1 >= b, grown from an a x b rectangle; among equal areas the smaller new short side wins.
// Keywords: enlarge a rectangle, minimum area, area at least 6n, sides at least a and b, enlarge a
// room, at least 6 square meters per student, minimal area, rectangle sides.
// Input: three integers n a b, 1 <= n <= 166666666666666666 (6n below 10^18), a >= 1 and b >= 1;
// a*b <= 2^63-1 when it already reaches 6n, and otherwise the enlarged area below 10^18.
// Output: "%lld\n%lld %lld\n": the area, then a1 and b1 in the order of the input sides.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a short range of candidate short sides is scanned with one division each. A long range
// (up to sqrt(6n) + 1, about 10^9) is settled by factoring 6n, 6n + 1, ... (Pollard rho) until one
// has a divisor that is an allowed short side; this takes a few milliseconds in practice, and
// falls back to the scan after a fixed number of areas.
// Cost: milliseconds at the limits; constant memory.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

typedef unsigned long long u64;

long long n, a, b;

// Ranges of short sides up to this length are scanned directly.
const long long kScanSpan = 1LL << 20;
// Areas tried by factoring before falling back to the scan.
const int kMaxAreas = 2000;

// Every enlarged area is below this bound; it also starts the search for the least area.
const long long kAreaBound = 1000000000000000000LL;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "min_enlarged_rectangle: %s\n", what);
    exit(2);
}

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

// Smallest divisor of m in [from, to], or 0 when there is none.
static long long smallestDivisorIn(u64 m, long long from, long long to) {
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
            for (size_t x = 0; x < old; x++) divs.push_back(divs[x] * pw);
        }
        k = e;
    }
    long long found = 0;
    for (u64 dv : divs)
        if ((long long)dv >= from && (long long)dv <= to && (found == 0 || (long long)dv < found))
            found = (long long)dv;
    return found;
}

int main() {
    errno = 0;
    if (scanf("%lld%lld%lld", &n, &a, &b) != 3) refuse("expected three integers n a b");
    if (errno == ERANGE) refuse("a value is outside the 64-bit range");
    if (n < 1 || n > 166666666666666666LL) refuse("n is outside 1..166666666666666666");
    if (a < 1 || b < 1) refuse("the sides a and b must be at least 1");
    long long s = 6 * n;
    // Products in 128 bits: a candidate side times a long fixed side can pass 2^63.
    __int128 ab = (__int128)a * b;
    if (ab >= s) {
        if (ab > LLONG_MAX) refuse("the area a*b passes 2^63-1");
        printf("%lld\n%lld %lld\n", (long long)ab, a, b);
        return 0;
    }
    long long lo = std::min(a, b), hi = std::max(a, b);
    bool swapped = a > b;
    __int128 best = kAreaBound;
    long long bi = 0, bc = 0;
    long long lim = (long long)std::sqrt((double)s) + 1;
    long long first = lo;  // short sides below lo are not allowed
    // Sides i < t = ceil(s / hi) give area i * ceil(s / i), the least multiple of i that is >= s;
    // from t on the area is i * hi, least at the first such side.
    long long t = s / hi + (s % hi != 0 ? 1 : 0);
    long long u = std::min(lim, t - 1);
    if (lo <= u && u - lo >= kScanSpan) {
        // The least area over sides lo..u is the least m >= s with a divisor i in lo..u and
        // m - i < s; trying m = s, s + 1, ... in turn finds it and, as the smallest such divisor,
        // the side the scan would keep. m = s + (-s mod lo) always qualifies, so this ends.
        for (int k = 0; k < kMaxAreas; k++) {
            long long from = std::max(lo, (long long)k + 1);
            if (from > u) break;
            u64 m = (u64)s + (u64)k;
            long long i = smallestDivisorIn(m, from, u);
            if (i != 0) {
                if ((__int128)m < best) {
                    best = (__int128)m;
                    bi = i;
                    bc = (long long)(m / (u64)i);
                }
                first = std::max(lo, t);  // only sides of area i * hi are left to compare
                break;
            }
        }
    }
    for (long long i = first; i <= lim; i++) {
        // No later side can win: no area is below s, and every area from here on is at least
        // i * hi. Stopping early keeps large s fast without changing the result.
        if (best == s || (__int128)i * hi >= best) break;
        long long c = std::max(hi, s / i + (s % i != 0 ? 1 : 0));
        __int128 area = (__int128)i * c;
        if (area >= s && area < best) {
            best = area;
            bi = i;
            bc = c;
        }
    }
    if (bi == 0) refuse("the smallest enlarged area is not below 10^18");
    printf("%lld\n", (long long)best);
    if (!swapped)
        printf("%lld %lld\n", bi, bc);
    else
        printf("%lld %lld\n", bc, bi);
    return 0;
}
