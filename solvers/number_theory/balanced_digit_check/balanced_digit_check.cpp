// Base-w digits -1, 0 and 1: whether m is a sum of distinct powers of w, each taken with sign
// + or -. Input: "w m" (w >= 2, m >= 1, 64-bit). Output: "YES" or "NO", no newline.
// Cost: one pass over at most 64 base-w digits.
#include <cstdio>

long long w, m;        // the instance, as read
long long digit[200];  // base-w digits of m, least significant first, plus carries

int main() {
    if (scanf("%lld%lld", &w, &m) != 2) return 0;
    int k = 0;
    while (m > 0) {
        digit[k++] = m % w;
        m /= w;
    }
    // Position k holds 0 and can receive a carry from position k - 1.
    for (int i = 0; i <= k; i++) {
        long long x = digit[i];
        if (x != 0 && x != 1 && x != w - 1 && x != w) {
            printf("NO");
            return 0;
        }
        // w - 1 is digit -1 with a carry; w (after a carry) is digit 0 with a carry.
        if (x == w - 1 || x == w) digit[i + 1] += 1;
    }
    printf("YES");
    return 0;
}
