// Cheapest mix of single and bulk units: reads n, m, a, b (all >= 1, n*a and n*b within 32 bits)
// and prints with a newline the least cost of at least n units when one unit costs a and a bulk
// of m units costs b.
// Cost: constant.
#include <cstdio>

int n, m, a, b;

int main() {
    if (scanf("%d %d %d %d", &n, &m, &a, &b) != 4) return 0;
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
