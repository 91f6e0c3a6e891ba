// Next prime check: whether m is the prime that immediately follows the prime n.
// Keywords: next prime, consecutive primes, prime numbers below 50, successor prime, the following
// prime, is m the next prime after n.
// Input: two integers n m: n one of the primes 2, 3, 5, ..., 47 and n < m <= 52.
// Output: "YES" or "NO", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: n is found in the table of primes below 50, and the entry after it compared with m.
// Cost: a scan of a 20-entry table.
#include <cerrno>
#include <cstdio>

// The primes below 50, then zeros: the entry after 47 is 0.
int primes[20] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 0, 0, 0, 0, 0};
int n, m;  // the instance, as read

int main() {
    long long vn, vm;  // read into 64 bits so that a number too long for 32 bits cannot wrap
    errno = 0;
    if (scanf("%lld", &vn) != 1 || scanf("%lld", &vm) != 1 || errno == ERANGE) {
        fprintf(stderr, "next_prime_check: expected two integers n m\n");
        return 2;
    }
    int i = 0;
    while (i < 15 && primes[i] != vn) i++;
    if (i == 15) {  // the entry after n must lie inside the table
        fprintf(stderr, "next_prime_check: n = %lld is not one of the primes 2..47\n", vn);
        return 2;
    }
    // 53, the first prime beyond the table, would be missed
    if (vm <= vn || vm > 52) {
        fprintf(stderr, "next_prime_check: m = %lld is outside %lld..52\n", vm, vn + 1);
        return 2;
    }
    n = (int)vn;
    m = (int)vm;
    printf(primes[i + 1] == m ? "YES" : "NO");
    return 0;
}
