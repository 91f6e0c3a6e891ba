// Cheapest mix of single and bulk units: the least cost of at least n units when one unit costs
// a and a bulk of m units costs b.
// Keywords: bulk discount, unit price, cheapest purchase, single and bulk units, multi-ride ticket,
// bundle price, single or pack, minimum cost, buy in bulk.
// Input: four integers n m a b, each 1..2^31-1, with n*a <= 2^31-1 and n*b <= 2^31-1.
// Output: the least cost with "%d", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: bulks only when their rounded-down price per unit b / m is below a, the leftover units
// bought single or as one more bulk, whichever is cheaper.
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

int n, m, a, b;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "bulk_unit_cost: %s\n", what);
    exit(2);
}

int main() {
    long long v[4];  // n, m, a, b read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld %lld %lld", &v[0], &v[1], &v[2], &v[3]) != 4)
        refuse("expected four integers n m a b");
    for (int i = 0; i < 4; i++)
        if (v[i] < 1 || v[i] > INT_MAX) refuse("n, m, a and b must each be in 1..2^31-1");
    // Every cost below is at most n*a or n*b, so these two bounds keep the int arithmetic exact.
    if (v[0] * v[2] > INT_MAX) refuse("n*a passes 2^31-1");
    if (v[0] * v[3] > INT_MAX) refuse("n*b passes 2^31-1");
    n = (int)v[0], m = (int)v[1], a = (int)v[2], b = (int)v[3];
    int q = b / m;  // price per unit of a bulk, rounded down: q < a exactly when b < m*a
    int cost;
    if (q < a) {
        cost = (n / m) * b;
        int c = n % m;
        if (c > 0) cost += c * a < b ? c * a : b;  // leftover units: singles or one more bulk
    } else {
        cost = n * a;
    }
    printf("%d\n", cost);
    return 0;
}
