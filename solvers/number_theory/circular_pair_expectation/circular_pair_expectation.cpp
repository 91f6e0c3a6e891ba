// Expected pair value around a circle: n ranges [li, ri] stand around a circle and a value is
// drawn uniformly from each; every neighbouring pair whose product is divisible by the prime p is
// worth 2000. Prints the expected total.
// Keywords: expected value, probability, circle of neighbours, divisible product, prime, expected
// reward, round table, random values, product divisible by p, expectation around a circle,
// linearity of expectation.
// Input: "n p", then n pairs "li ri"; 2 <= n <= 2^31-1, p a prime below 2^31,
// 1 <= li <= ri <= 2^31-1.
// Output: the expected total with "%lf" (six decimals), then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the share of multiples of p in each range; a pair scores unless neither value is a
// multiple of p.
// Cost: O(n) time, two tables of n entries, filled as the pairs are read; trial division up to
// sqrt(p) to check that p is prime.
#include <cstdio>
#include <cstdlib>
#include <vector>

int n, p;               // number of ranges and the prime, as read
std::vector<int> l, r;  // the ranges' lower and upper ends, one entry per pair read
double total;           // the expected total

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "circular_pair_expectation: %s\n", what);
    exit(2);
}

// Share of multiples of p in range i; the count is formed in 64 bits, so no input can overflow it.
static double share(int i) {
    long long count = r[i] / p - ((long long)l[i] - 1) / p;
    return count / ((long long)r[i] - l[i] + 1.0);
}

int main() {
    long long n64, p64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &n64, &p64) != 2) refuse("expected two integers n p");
    if (n64 < 2 || n64 > 2147483647) refuse("n is outside 2..2^31-1");
    if (p64 < 2 || p64 > 2147483647) refuse("p is not a prime below 2^31");
    for (long long d = 2; d * d <= p64; d++)
        if (p64 % d == 0) refuse("p is not a prime below 2^31");
    n = (int)n64;
    p = (int)p64;
    // The tables grow as pairs arrive, so a large n followed by end of input allocates nothing.
    for (int i = 0; i < n; i++) {
        long long li, ri;
        if (scanf("%lld%lld", &li, &ri) != 2) refuse("expected n pairs li ri");
        if (li < 1 || li > ri || ri > 2147483647)
            refuse("a range is not within 1 <= li <= ri <= 2^31-1");
        l.push_back((int)li);
        r.push_back((int)ri);
    }
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;  // the last range's neighbour is the first
        double qi = share(i), qj = share(j);
        // At least one of the two values is a multiple of the prime p exactly when the product is.
        total += 2000 * (1 - (1 - qi) * (1 - qj));
    }
    printf("%lf\n", total);
    return 0;
}
