// Expected pair value around a circle: n ranges [li, ri] stand around a circle and a value is
// drawn uniformly from each; every neighbouring pair whose product is divisible by the prime p is
// worth 2000. Prints the expected total.
// Input: "n p", then n pairs "li ri" (n >= 2, 1 <= li <= ri within 32 bits). Output: the total
// with six decimals and a newline. Cost: O(n) time, two tables of n entries.
#include <cstdio>
#include <cstdlib>

int n, p;      // number of ranges and the prime, as read
int *l, *r;    // the ranges' lower and upper ends, sized from n
double total;  // the expected total

// Share of multiples of p in range i; the count is formed in 64 bits, so no input can overflow it.
static double share(int i) {
    long long count = r[i] / p - ((long long)l[i] - 1) / p;
    return count / ((long long)r[i] - l[i] + 1.0);
}

int main() {
    if (scanf("%d%d", &n, &p) != 2) return 0;
    if (n < 1) {
        fprintf(stderr, "n = %d leaves no range to read\n", n);
        return 2;
    }
    // calloc leaves pages untouched until read into, so a large n costs only what is read.
    l = (int *)calloc(n, sizeof(int));
    r = (int *)calloc(n, sizeof(int));
    if (l == nullptr || r == nullptr) {
        fprintf(stderr, "no memory for %d ranges\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++)
        if (scanf("%d%d", &l[i], &r[i]) != 2) break;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;  // the last range's neighbour is the first
        double qi = share(i), qj = share(j);
        // At least one of the two values is a multiple of the prime p exactly when the product is.
        total += 2000 * (1 - (1 - qi) * (1 - qj));
    }
    printf("%lf\n", total);
    return 0;
}
