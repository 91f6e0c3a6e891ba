// Exact value from two decreasing sequences: for each instance x, t, a, b, da, db (read until the
// input ends or an instance is incomplete) prints "YES" or "NO" and a newline: whether x is 0,
// one term, or the sum of one term of each of A_i = a - da*i and B_j = b - db*j, 0 <= i, j < t.
// Valid instances have x >= 0, t >= 1, positive a, b, da, db and non-negative terms below t.
// Cost: a few gcd steps an instance (positive da and db); other differences search all t*t pairs.
#include <cstdio>

int x, t, a, b, da, db;  // the current instance, as read

long long floor_div(long long p, long long q) { return p / q - (p % q != 0 && (p < 0) != (q < 0)); }

// Whether p*i = s for some index 0 <= i < t (p > 0).
bool one_term(long long p, long long s) { return s >= 0 && s % p == 0 && s / p < t; }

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

int main() {
    while (scanf("%d %d %d %d %d %d", &x, &t, &a, &b, &da, &db) == 6) {
        int found = (x == 0);  // no term used
        if (!found && t >= 1 && da > 0 && db > 0) {
            // A_i = x, B_j = x and A_i + B_j = x are linear equations in the indices, solved
            // exactly over 0 .. t-1 instead of trying all t*t pairs.
            found = one_term(da, (long long)a - x) || one_term(db, (long long)b - x) ||
                    two_terms(da, db, (long long)a + b - x);
        } else {
            // differences of 0 or below are outside the valid range: search every pair
            for (int i = 0; i < t && !found; i++) {
                // 64-bit terms: A + B can pass 32 bits when a and b are both large.
                long long A = a - (long long)da * i;
                for (int j = 0; j < t; j++) {
                    long long B = b - (long long)db * j;
                    if (A + B == x || A == x || B == x) {
                        found = 1;
                        break;
                    }
                }
            }
        }
        puts(found ? "YES" : "NO");
    }
    return 0;
}
