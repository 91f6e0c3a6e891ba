// Primes against palindromes: the largest n <= 10^7 with pi(n) <= (p / q) * rub(n), where pi
// counts the primes and rub the decimal palindromes among 1..n (n = 1 always qualifies).
// Keywords: prime counting, palindromic numbers, sieve of Eratosthenes, ratio bound, palindromes,
// ratio of primes to palindromes.
// Input: two integers p q, 1 <= p <= 2^31 - 1 and 1 <= q <= 2^31 - 1.
// Output: n with "%d" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a sieve holding one bit per odd number, the primes and the palindromes listed in order.
// The test is q * pi(n) <= p * rub(n) in 64 bits. Between two palindromes rub stays fixed and pi
// only grows, so there the qualifying n form a prefix; the answer lies in the last such stretch
// whose first number qualifies, and ends where the stretch does or just before the prime that
// would break the test.
// Cost: a sieve and one pass over the odd numbers up to 10^7; 625 KB of sieve, 2.7 MB of primes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

const int N = 10000000;
unsigned long long NotPrime[N / 128 + 1];  // bit (i / 2) set: odd i is 1 or composite (i <= N)
int primes[664579];                        // the 664579 primes up to N, ascending
int primeCount;
int palindromes[10998];  // the 10998 palindromes in 1..N, ascending
int palindromeCount;

long long p, q;  // the instance, read wide so that 4294967297 cannot wrap into range

// Marks 1 and every odd composite up to N; even numbers are decided without the table.
void SieveOfEratosthenes() {
    NotPrime[0] |= 1;  // the number 1
    for (int i = 3; (long long)i * i <= N; i += 2)
        if (!(NotPrime[i >> 7] >> ((i >> 1) & 63) & 1))
            for (int j = i * i; j <= N; j += 2 * i) NotPrime[j >> 7] |= 1ULL << ((j >> 1) & 63);
}

// True when i (0 <= i <= N) is prime.
static bool isPrime(int i) {
    if (i % 2 == 0) return i == 2;
    return !(NotPrime[i >> 7] >> ((i >> 1) & 63) & 1);
}

// Lists the primes up to N in ascending order.
void listPrimes() {
    primes[primeCount++] = 2;
    for (int i = 3; i <= N; i += 2)
        if (isPrime(i)) primes[primeCount++] = i;
}

// Lists the palindromes up to N in ascending order: for each length, its first half (with the
// middle digit) rising from 10...0 to 9...9, mirrored onto the rest.
void listPalindromes() {
    for (int len = 1; len <= 7; len++) {  // N = 10^7 has 8 digits and is not a palindrome
        int half = (len + 1) / 2, from = 1;
        for (int d = 1; d < half; d++) from *= 10;
        for (int h = from; h < from * 10; h++) {
            long long v = h;
            for (int t = (len % 2 ? h / 10 : h); t > 0; t /= 10) v = v * 10 + t % 10;
            palindromes[palindromeCount++] = (int)v;
        }
    }
}

// Reads p or q and checks 1 <= value <= 2^31 - 1.
static long long readWeight(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "prime_palindrome_bound: expected two integers p q\n");
        exit(2);
    }
    if (v < 1 || v > 2147483647) {
        fprintf(stderr, "prime_palindrome_bound: %s = %lld is outside 1..2^31-1\n", name, v);
        exit(2);
    }
    return v;
}

int main() {
    p = readWeight("p");
    q = readWeight("q");
    SieveOfEratosthenes();
    listPrimes();
    listPalindromes();
    // Stretch j runs from the j-th palindrome to the number before the next one (or N); in it
    // rub(n) = j and n qualifies while pi(n) <= floor(p * j / q).
    int answer = 0;
    for (int j = palindromeCount; j >= 1; j--) {
        int first = palindromes[j - 1], last = j < palindromeCount ? palindromes[j] - 1 : N;
        long long primesToFirst = std::upper_bound(primes, primes + primeCount, first) - primes;
        if (q * primesToFirst <= p * j) {
            long long allowed =
                p * j / q;  // at least pi(first), so the prime below lies past first
            answer =
                allowed < primeCount && primes[allowed] - 1 < last ? primes[allowed] - 1 : last;
            break;
        }
    }
    printf("%d\n", answer);
    return 0;
}
