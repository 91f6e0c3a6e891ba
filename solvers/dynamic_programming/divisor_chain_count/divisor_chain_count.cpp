// Divisor chain count: the number of sequences b_1 <= ... <= b_k <= n, each dividing the next,
// modulo 1000000007.
// Keywords: divisor chains, divisibility sequences, multiplicative function, counting modulo a
// prime, good sequences, each divides the next, divisibility chains, length k, modulo 1e9+7.
// Input: two integers n k, 1 <= n <= 2049 and 1 <= k <= 2049.
// Output: the count with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the chains ending in x number the product, over the prime powers p^e exactly dividing x,
// of C(e + k - 1, k - 1) (each exponent rises weakly along the chain); summed over x = 1..n.
// Binomials come from a small Pascal table, factorisations from a smallest-prime-factor sieve.
// Cost: O(n log n + 12 k) steps; about 200 KB of tables.
#include <cstdio>

const long long no = 1000000007;
int spf[2050];               // smallest prime factor of each value up to n
long long choose[2062][12];  // C(a, b) mod no for a <= k + 11 and b <= 11 (2^11 <= 2049 < 2^12)

int main() {
    long long n, k;  // read wide so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &n, &k) != 2) {
        fprintf(stderr, "divisor_chain_count: expected two integers n k\n");
        return 2;
    }
    if (n < 1 || n > 2049) {
        fprintf(stderr, "divisor_chain_count: n = %lld is outside 1..2049\n", n);
        return 2;
    }
    if (k < 1 || k > 2049) {
        fprintf(stderr, "divisor_chain_count: k = %lld is outside 1..2049\n", k);
        return 2;
    }
    for (int a = 0; a <= k + 11; a++) {
        choose[a][0] = 1;
        for (int b = 1; b <= 11 && b <= a; b++)
            choose[a][b] = (choose[a - 1][b - 1] + choose[a - 1][b]) % no;
    }
    for (int v = 2; v <= n; v++)
        if (spf[v] == 0)
            for (int m = v; m <= n; m += v)
                if (spf[m] == 0) spf[m] = v;
    long long answer = 0;
    for (int x = 1; x <= n; x++) {
        long long ways = 1;  // chains of length k ending at x
        for (int y = x; y > 1;) {
            int p = spf[y], e = 0;
            while (y % p == 0) y /= p, e++;
            ways = ways * choose[e + k - 1][e] % no;  // C(e + k - 1, k - 1) = C(e + k - 1, e)
        }
        answer = (answer + ways) % no;
    }
    printf("%lld", answer);
    return 0;
}
