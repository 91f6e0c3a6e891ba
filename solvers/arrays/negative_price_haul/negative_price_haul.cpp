// Negative price haul: the most a buyer can earn taking at most m goods from n prices, some
// negative (the seller pays), never taking one with a zero or positive price.
// Keywords: negative prices, old TVs, greedy, most negative, sort, earnings, TV sets, earn money,
// take at most m, sale.
// Input: "n m", 1 <= m <= n <= 100002, then n prices, each an integer in -2^31..2^31-1.
// Output: the sum earned with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the prices sorted ascending, the most negative ones summed in 64 bits, since m
// negated 32-bit prices can exceed 2^31.
// Cost: O(n log n) sort; a table of 100002 ints.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int price[100002];  // capacity: n <= 100002

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "negative_price_haul: %s\n", what);
    exit(2);
}

int main() {
    long long vn, vm;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &vn, &vm) != 2) refuse("expected two integers n m");
    if (vn < 1 || vn > 100002 || vm < 1 || vm > vn) {
        fprintf(stderr, "negative_price_haul: n = %lld, m = %lld: need 1 <= m <= n <= 100002\n", vn,
                vm);
        exit(2);
    }
    int n = (int)vn, m = (int)vm;
    int r = 0;  // count of negative prices
    for (int i = 0; i < n; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) refuse("expected n prices");
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "negative_price_haul: price %lld is outside the 32-bit range\n", v);
            exit(2);
        }
        price[i] = (int)v;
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
