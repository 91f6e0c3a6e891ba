// Four-divisor count: how many integers from 1 to n have exactly four positive divisors.
// Keywords: four divisors, products of two distinct primes, semiprimes, prime cubes, prime counting
// function, exactly four divisors, four factors, numbers with 4 divisors, divisor count four,
// Meissel-Lehmer, Legendre prime counting.
// Input: one integer n, 1 <= n <= 10^11.
// Output: the count with "%lld", followed by a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: such a number is p*q with primes p < q, or p^3, so the answer is the sum over primes
// p <= sqrt(n) of pi(n/p) - pi(p), plus pi(cbrt(n)). The prime counts come from the sieving
// recurrence over the quotients v = n/k: for each prime p in turn, S(v) -= S(v/p) - pi(p - 1)
// wherever p^2 <= v, which leaves S(v) = pi(v). The K largest quotients (K = 3 cbrt(n) from
// n = 10^6 on, else none) keep their S in table `S`; the quotients up to y = n/(K+1) are counted
// in `sieve`, a bit set of the odd numbers up to y that is crossed off prime by prime in step
// with the recurrence, through the Fenwick tree `fenwick` over its words while primes up to
// sqrt(y) still cross off, and through prefix counts of its words after that.
// Cost: at n = 10^11, K = 13923, a sieve of the 3.6 * 10^6 odd numbers up to 7.2 * 10^6, and
// 9.6 * 10^6 steps of the recurrence, 5.4 * 10^6 of them with a Fenwick query; about 0.1 s of one
// core and 4 MB.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

typedef unsigned long long u64;

const long long N_MAX = 100000000000LL;
const long long K_FROM = 1000000;  // below this n the sieve covers all of 1..n (K = 0)
const long long BULK_PRIME = 100;  // primes below this rebuild the Fenwick tree after crossing off

long long n;
long long r;               // floor(sqrt(n)): the primes p of the pair count are those up to r
long long c;               // floor(cbrt(n)): the cube count is pi(c)
long long K;               // the large quotients n/1 ... n/K
long long y;               // every other quotient, and r, is at most y
std::vector<long long> v;  // v[k] = n / k, k = 1 ... K
std::vector<long long> S;  // S[k]: the recurrence's count at v[k]; pi(v[k]) at the end
std::vector<u64> sieve;    // bit i stands for 2i + 1: set while no smaller prime divides it
std::vector<int> fenwick;  // over the words of `sieve`: set bits; later plain prefix counts
long long words;           // words in `sieve`
std::vector<int> p;        // the primes up to r, ascending
long long answer = 0;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "four_divisor_count: %s\n", what);
    exit(2);
}

// Number of set bits of x (without relying on a popcount instruction).
static inline int ones(u64 x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return (int)((x * 0x0101010101010101ULL) >> 56);
}

// Set bits of the word holding the odd number x (x >= 1), up to and including x's own bit.
static inline int onesUpTo(long long x) {
    long long i = (x - 1) >> 1;
    return ones(sieve[i >> 6] & ((2ULL << (i & 63)) - 1));
}

// Survivors in 2 ... x (x >= 2, x <= y) while primes still cross off: the prime 2, the set
// bits of the whole words below x's word from the Fenwick tree, the bits of x's word up to x.
static inline long long survivorsLive(long long x) {
    long long s = 1 + onesUpTo(x);
    for (long long w = ((x - 1) >> 1) >> 6; w > 0; w -= w & -w) s += fenwick[w];
    return s;
}

// The same once the sieve is final, that is pi(x) for 0 <= x <= y, from the prefix counts.
static inline long long primeCount(long long x) {
    if (x < 2) return 0;
    return 1 + fenwick[((x - 1) >> 1) >> 6] + onesUpTo(x);
}

// Fenwick tree over the words of `sieve`, entry w (1-based) covering words w - lowbit(w) ... w - 1.
static void buildFenwick() {
    for (long long w = 1; w <= words; w++) fenwick[w] = ones(sieve[w - 1]);
    for (long long w = 1; w <= words; w++) {
        long long up = w + (w & -w);
        if (up <= words) fenwick[up] += fenwick[w];
    }
}

// Turns `fenwick` into prefix counts: fenwick[w] = set bits in words 0 ... w - 1.
static void buildPrefixCounts() {
    int sum = 0;
    for (long long w = 0; w < words; w++) {
        fenwick[w] = sum;
        sum += ones(sieve[w]);
    }
    fenwick[words] = sum;
}

// Exact floor(sqrt(x)) and floor(cbrt(x)) for 0 <= x <= 10^11, from a floating estimate.
static long long rootOf(long long x, int degree) {
    long long t = (long long)(degree == 2 ? sqrt((double)x) : cbrt((double)x));
    auto power = [degree](long long b) { return degree == 2 ? b * b : b * b * b; };
    while (t > 0 && power(t) > x) t--;
    while (power(t + 1) <= x) t++;
    return t;
}

int main() {
    errno = 0;
    if (scanf("%lld", &n) != 1) refuse("expected one integer n");
    if (errno == ERANGE) refuse("n is outside 1..10^11");  // past the 64-bit range
    if (n < 1 || n > N_MAX) {
        fprintf(stderr, "four_divisor_count: n = %lld is outside 1..10^11\n", n);
        exit(2);
    }
    r = rootOf(n, 2);
    c = rootOf(n, 3);
    K = n < K_FROM ? 0 : 3 * c;
    while (K > 0 && n / (K + 1) < r) K--;
    y = K > 0 ? n / (K + 1) : n;

    // Before any odd prime: the counts in 2 ... v after crossing off the even numbers.
    v.assign(K + 1, 0);
    S.assign(K + 1, 0);
    for (long long k = 1; k <= K; k++) {
        v[k] = n / k;
        S[k] = (v[k] + 1) / 2;
    }
    long long odd = (y + 1) / 2;  // the odd numbers 1, 3, ..., up to y
    words = (odd + 63) / 64;
    sieve.assign(words, ~0ULL);
    sieve[0] &= ~1ULL;  // 1 is not a prime
    if (odd % 64 != 0) sieve[words - 1] &= (1ULL << (odd % 64)) - 1;
    fenwick.assign(words + 1, 0);
    buildFenwick();

    // The recurrence, one prime at a time; numbers below p^2 are final in `sieve`, and the next
    // prime is always among them.
    if (r >= 2) p.push_back(2);
    bool live = true;  // primes still cross off in `sieve`
    for (long long i = 1; 2 * i + 1 <= r; i++) {
        if (!((sieve[i >> 6] >> (i & 63)) & 1)) continue;
        long long q = 2 * i + 1;
        long long below = (long long)p.size();  // pi(q - 1)
        p.push_back((int)q);
        if (live && q * q > y) {
            live = false;
            buildPrefixCounts();
        }
        long long kEnd = n / (q * q) < K ? n / (q * q) : K;  // quotients with q^2 <= v[k]
        long long kLarge = K / q < kEnd ? K / q : kEnd;      // those where v[k]/q = v[k*q] is large
        // In increasing k, S[k*q] is still the count before q, as the recurrence needs.
        for (long long k = 1; k <= kLarge; k++) S[k] -= S[k * q] - below;
        // Truncating v[k] / q in binary64 gives floor(v[k] / q): v[k] < 2^37, so the rounded
        // quotient cannot reach the next integer.
        const double qd = (double)q;
        if (live) {
            for (long long k = kLarge + 1; k <= kEnd; k++)
                S[k] -= survivorsLive((long long)((double)v[k] / qd)) - below;
            // Cross off the odd multiples of q from q^2 (bit (q^2 - 1) / 2 on, every q-th bit),
            // keeping the word counts current.
            bool bulk = q < BULK_PRIME;
            for (long long m = (q * q - 1) / 2; m < odd; m += q) {
                u64 bit = 1ULL << (m & 63);
                u64 &word = sieve[m >> 6];
                if (!(word & bit)) continue;
                word &= ~bit;
                if (!bulk)
                    for (long long w = (m >> 6) + 1; w <= words; w += w & -w) fenwick[w]--;
            }
            if (bulk) buildFenwick();
        } else {
            for (long long k = kLarge + 1; k <= kEnd; k++)
                S[k] -= primeCount((long long)((double)v[k] / qd)) - below;
        }
    }
    if (live) buildPrefixCounts();

    // Pair count: pi(n/p) from `S` for the large quotients, from the sieve for the others.
    for (size_t j = 0; j < p.size(); j++)
        answer += (p[j] <= K ? S[p[j]] : primeCount(n / p[j])) - (long long)(j + 1);
    // Cube count.
    answer += primeCount(c);
    printf("%lld\n", answer);
    return 0;
}
