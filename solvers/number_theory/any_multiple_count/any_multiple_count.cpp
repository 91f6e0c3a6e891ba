// Multiples of any of four numbers: reads k, l, m, n and d (all >= 1) and prints how many of the
// integers 1..d are divisible by at least one of k, l, m and n, with no newline after it.
// Cost: one pass over 1..d with at most four remainders each; 2^31 - 1 steps (seconds) at
// d = INT_MAX.
#include <cstdio>

int k, l, m, n, d;  // the instance, as read

int main() {
    if (scanf("%d%d%d%d%d", &k, &l, &m, &n, &d) != 5) return 0;
    int count = 0;
    for (int i = 1; i <= d; i++) {
        if (i % k == 0 || i % l == 0 || i % m == 0 || i % n == 0) count++;
        if (i == d) break;  // stop before i++ could pass INT_MAX when d = INT_MAX
    }
    printf("%d", count);
    return 0;
}
