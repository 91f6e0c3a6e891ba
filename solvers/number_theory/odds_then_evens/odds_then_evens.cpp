// Odds then evens: reads n and k (1 <= k <= n, 64-bit) and prints the k-th number of 1..n listed
// with all odd numbers first and then all even numbers, each in increasing order; no newline.
// Cost: constant.
#include <cstdio>

long long n, k;  // the instance, as read

int main() {
    if (scanf("%lld%lld", &n, &k) != 2) return 0;
    long long odd_count = n / 2 + (n % 2 == 1 ? 1 : 0);
    if (k <= odd_count)
        printf("%lld", (k - 1) * 2 + 1);  // 2k - 1, without forming 2k = 2^63 at the largest n
    else
        printf("%lld", 2 * (k - odd_count));
    return 0;
}
