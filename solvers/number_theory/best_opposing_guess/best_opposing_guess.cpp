// Best opposing guess: c is drawn uniformly from 1..n and the second player wins when its choice
// a is strictly closer to c than the first player's m. Prints the a winning for the most c,
// the smallest on a tie. Input: "n m" (1 <= m <= n, 64-bit). Output: a, no newline.
// Cost: constant.
#include <cstdio>

long long n, m;  // the instance, as read

int main() {
    if (scanf("%lld %lld", &n, &m) != 2) return 0;
    if (n == 1) {
        printf("%lld", 1LL);
        return 0;
    }
    long long half = n / 2;
    // m - 1 wins for the m - 1 values below m, m + 1 for the n - m values above it.
    if (half < m)
        printf("%lld", m - 1);
    else
        printf("%lld", m + 1);
    return 0;
}
