// Exact value from two decreasing sequences: whether x is 0, one term, or the sum of one term of
// each of A_i = a - da*i and B_j = b - db*j with indices 0 <= i, j <= t - 1.
// Keywords: decreasing sequences, arithmetic progressions, sum of two terms, exact value, points
// dropping every minute, two problems, exact score, decreasing points, contest score.
// Input: instances until the input ends, each six integers x t a b da db, every one at most
// 2^31 - 1, with x >= 0, t >= 1, a, b, da, db >= 1, and terms that stay non-negative below t:
// a - da*(t - 1) >= 0 and b - db*(t - 1) >= 0.
// Output: for each instance "YES" or "NO" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// The answers printed for the complete instances before a broken one stay on standard output.
// Method: A_i = x, B_j = x and A_i + B_j = x are linear equations in the indices, solved exactly
// over 0 .. t-1 with the extended Euclid algorithm instead of trying all t*t pairs.
// Cost: a few gcd steps an instance.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int x, t, a, b, da, db;  // the current instance, as read

long long floor_div(long long p, long long q) {
    return p / q - (p % q != 0 && (p < 0) != (q < 0));
}

// Whether p*i = s for some index 0 <= i < t (p > 0).
bool one_term(long long p, long long s) {
    return s >= 0 && s % p == 0 && s / p < t;
}

// Whether p*i + q*j = s for some indices 0 <= i, j < t (p, q > 0).
bool two_terms(long long p, long long q, long long s) {
    // j = (s - p*i) / q lies in 0 .. t-1 exactly for i in lo .. hi
    long long lo = -floor_div(-(s - q * (t - 1)), p), hi = floor_div(s, p);
    if (lo < 0) lo = 0;
    if (hi > t - 1) hi = t - 1;
    if (lo > hi) return false;
    // p*i = s (mod q): with g = gcd(p, q) it needs g | s, then i = i0 (mod q/g)
    long long r0 = q, r1 = p % q, u0 = 0, u1 = 1;  // extended Euclid: u * p = r (mod q)
    while (r1 != 0) {
        long long k = r0 / r1, r2 = r0 - k * r1, u2 = u0 - k * u1;
        r0 = r1, r1 = r2, u0 = u1, u1 = u2;
    }
    long long g = r0, m = q / g;  // u0 * p = g (mod q)
    if (s % g != 0) return false;
    long long i0 = (s / g % m + m) % m * ((u0 % m + m) % m) % m;  // factors below 2^31
    long long i = lo + ((i0 - lo) % m + m) % m;  // the first index from lo in the class of i0
    return i <= hi;
}

// Reads the next value of an instance. Returns 0 at the end of input before its first value (the
// normal end); refuses a value that is missing, unreadable or outside lo..hi (read into 64 bits,
// so that a number too long for 32 bits cannot wrap into range). A refusal exits with status 2;
// the answers already printed for the complete instances before it stay on standard output.
static int readValue(int *field, const char *name, long long lo, long long hi, bool first) {
    long long v;
    errno = 0;
    int got = scanf("%lld", &v);
    if (got == EOF && first) return 0;
    if (got != 1 || errno == ERANGE) {
        fprintf(stderr, "decay_sum_check: expected six integers x t a b da db\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "decay_sum_check: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    *field = (int)v;
    return 1;
}

int main() {
    while (readValue(&x, "x", 0, INT_MAX, true)) {
        readValue(&t, "t", 1, INT_MAX, false);
        readValue(&a, "a", 1, INT_MAX, false);
        readValue(&b, "b", 1, INT_MAX, false);
        readValue(&da, "da", 1, INT_MAX, false);
        readValue(&db, "db", 1, INT_MAX, false);
        if (a - (long long)da * (t - 1) < 0 || b - (long long)db * (t - 1) < 0) {
            fprintf(stderr, "decay_sum_check: a term below index t = %d is negative\n", t);
            exit(2);
        }
        // A_i = x, B_j = x and A_i + B_j = x are linear equations in the indices, solved exactly
        // over 0 .. t-1 instead of trying all t*t pairs.
        int found = x == 0 ||  // no term used
                    one_term(da, (long long)a - x) || one_term(db, (long long)b - x) ||
                    two_terms(da, db, (long long)a + b - x);
        puts(found ? "YES" : "NO");
    }
    return 0;
}
