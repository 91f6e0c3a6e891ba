// Closest neighbours in a circle: n values stand in a circle (position n is next to position 1);
// prints the positions of two neighbours whose values differ the least, keeping the first pair
// found on ties, the wrap-around pair (n, 1) first.
// Input: n (2 <= n <= 102), then n integers. Output: "i j\n". Cost: one pass.
// Differences are 64-bit: two 32-bit values can differ by up to 2^32 - 1.
#include <cstdio>

int h[102];  // the values, capacity: n <= 102

static long long absDiff(int u, int v) {
    long long d = (long long)u - v;
    return d < 0 ? -d : d;
}

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    if (n < 1 || n > 102) {
        fprintf(stderr, "n = %d is outside 1..102\n", n);
        return 2;
    }
    for (int p = 0; p < n; p++) scanf("%d", &h[p]);
    long long best = absDiff(h[n - 1], h[0]);
    int k = 0;  // 0: the pair (n, 1); p + 1: the pair (p + 1, p + 2)
    for (int p = 0; p <= n - 2; p++) {
        long long d = absDiff(h[p], h[p + 1]);
        if (d < best) {
            best = d;
            k = p + 1;
        }
    }
    printf("%d %d\n", (n + k - 1) % n + 1, k % n + 1);
    return 0;
}
