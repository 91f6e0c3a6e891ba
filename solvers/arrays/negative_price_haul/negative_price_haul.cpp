// Negative price haul: from n prices, some negative (the seller pays), take at most m goods and
// never one with a zero or positive price; prints the largest amount earned, the sum of the
// absolute values of the most negative prices. Prices are sorted ascending.
// Input: "n m" (1 <= m <= n <= 100002), then n integers. Output: the sum, no newline.
// Cost: O(n log n) sort. The sum is 64-bit: m negated 32-bit prices can exceed 2^31.
#include <algorithm>
#include <cstdio>

int price[100002];  // capacity: n <= 100002

int main() {
    int n, m;
    if (scanf("%d %d", &n, &m) != 2) return 0;
    if (n < 0 || n > 100002) {
        fprintf(stderr, "n = %d is outside 0..100002\n", n);
        return 2;
    }
    int r = 0;  // count of negative prices
    for (int i = 0; i < n; i++) {
        scanf("%d", &price[i]);
        if (price[i] < 0) r++;
    }
    // An O(n^2) exchange sort takes tens of seconds on 100002 prices; the order is the same.
    std::sort(price, price + n);
    int t = r < m ? r : m;
    long long sum = 0;
    for (int i = 0; i < t; i++) sum += -(long long)price[i];
    printf("%lld", sum);
    return 0;
}
