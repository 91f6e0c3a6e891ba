// Gcd pair sum: n distinct positive integers whose consecutive pairs (a1, a2), (a3, a4), ... have
// gcds adding up to k (1 <= n <= 100000, 0 <= k <= 10^8); the first pair takes gcd
// x = k - (n/2 - 1), every other pair is two consecutive integers with gcd 1.
// Input: "n k". Output: the values, each followed by a blank, or "-1"; no newline. Cost: O(n).
#include <cstdio>

long long n, k;

int main() {
    if (scanf("%lld %lld", &n, &k) != 2) return 0;
    if (k < n / 2 || (n == 1 && k != 0)) {
        printf("-1");
        return 0;
    }
    long long x = k - (n / 2 - 1);
    printf("%lld ", x);
    for (long long i = 0; i < n - 1; i++) printf("%lld ", 2 * x + i);
    return 0;
}
