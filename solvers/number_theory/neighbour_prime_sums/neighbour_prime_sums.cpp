// Neighbour-prime sums: whether at least k primes in [2, n] equal the sum of two consecutive
// primes plus 1 (13 = 5 + 7 + 1, 19 = 7 + 11 + 1).
// Keywords: consecutive primes, neighbouring primes, prime sums, prime counting, sieve, sum of two
// neighbouring primes plus 1, k primes.
// Input: two integers n k, 2 <= n <= 1000 and 0 <= k <= 2^31 - 1.
// Output: "YES" or "NO", followed by a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the primes up to 1000 by trial division, then the sums of neighbours tested in order.
// Cost: trial division of the 1000 candidates for the table, then at most 167 sums tested.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int prime[1000];  // the primes <= 1000 in ascending order (168 of them)
int count;        // entries filled
int n, k;         // the instance, as read

// Reads one integer; refuses it when missing, unreadable or outside lo..hi. It is read into
// 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "neighbour_prime_sums: expected two integers n k\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "neighbour_prime_sums: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

// 1 when x is prime: no divisor from 2 up to and including floor(sqrt(x)).
int isPrime(int x) {
    int lim = (int)sqrt((double)x);
    for (int i = 2; i <= lim; i++)
        if (x % i == 0) return 0;
    return 1;
}

void buildPrime() {
    for (int i = 2; i <= 1000; i++)
        if (isPrime(i)) prime[count++] = i;
}

int main() {
    n = readInt("n", 2, 1000);  // the stored primes reach 1000
    k = readInt("k", 0, INT_MAX);
    buildPrime();
    int found = 0;
    for (int i = 0; i < count - 1; i++) {
        int s = prime[i] + prime[i + 1] + 1;
        if (s > n) break;  // the sums only grow
        if (isPrime(s)) found++;
    }
    printf(found < k ? "NO\n" : "YES\n");
    return 0;
}
