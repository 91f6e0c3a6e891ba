// Cheapest cover with packs and singles: the least cost of covering b = n*m - k units when a pack
// of n units costs c and a single unit costs d (covering more than b is allowed).
// Keywords: packs and singles, cheapest purchase, bulk price, covering units, minimum cost, buy
// packs or singles, at least b units, bulk packs, cheapest cover.
// Input: c and d, then n and m, then k: c, d, n, m in 1..2^31-1, k in 0..2^31-1, with n*m and
// the least cost both at most 2^31-1.
// Output: the least cost with "%lld", then a newline; "0" when nothing is to be covered.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: full packs when a pack is cheaper than n singles, the rest as singles or one more pack.
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

int c, d, n, m, k;  // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "covering_pack_cost: %s\n", what);
    exit(2);
}

// Reads one integer in lo..hi, read wide so that 4294967297 cannot wrap into range.
static int readValue(long long lo, long long hi, const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) refuse("expected five integers c d n m k");
    if (v < lo || v > hi) refuse(what);
    return (int)v;
}

int main() {
    c = readValue(1, INT_MAX, "c is outside 1..2^31-1");
    d = readValue(1, INT_MAX, "d is outside 1..2^31-1");
    n = readValue(1, INT_MAX, "n is outside 1..2^31-1");
    m = readValue(1, INT_MAX, "m is outside 1..2^31-1");
    k = readValue(0, INT_MAX, "k is outside 0..2^31-1");
    if ((long long)n * m > INT_MAX) refuse("n*m passes 2^31-1");
    // 64 bits: n*d and (b mod n)*d can pass 2^31 - 1 even when the answer does not
    long long b = (long long)n * m - k;
    if (b <= 0) {
        printf("0\n");
        return 0;
    }
    long long total;
    if (c < (long long)n * d) {
        long long rest = b % n, singles = rest * d;
        total = b / n * c + (c < singles ? c : singles);
    } else {
        total = (long long)d * b;
    }
    if (total > INT_MAX) refuse("the least cost passes 2^31-1");
    printf("%lld\n", total);
    return 0;
}
