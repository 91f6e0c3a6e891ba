// Odds then evens: the k-th number of 1..n listed with all odd numbers first and then all even
// numbers, each in increasing order.
// Keywords: odd numbers first, even numbers, reordering, position in a sequence, k-th element, odd
// numbers then even numbers, k-th number, rearranged sequence, odd first.
// Input: two integers n k, 1 <= k <= n <= 2^63 - 1.
// Output: the number with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the closed form: with (n + 1) / 2 odd numbers first, k up to that count gives 2k - 1
// (formed as (k - 1) * 2 + 1, so that 2k never leaves 64 bits), a later k the even number 2(k - odd
// count).
// Cost: constant.
#include <cerrno>
#include <cstdio>

long long n, k;  // the instance, as read

int main() {
    errno = 0;  // "%lld" saturates a number beyond 64 bits and reports it with ERANGE
    if (scanf("%lld", &n) != 1 || scanf("%lld", &k) != 1 || errno == ERANGE) {
        fprintf(stderr, "odds_then_evens: expected two integers n k\n");
        return 2;
    }
    if (n < 1) {
        fprintf(stderr, "odds_then_evens: n = %lld is below 1\n", n);
        return 2;
    }
    if (k < 1 || k > n) {
        fprintf(stderr, "odds_then_evens: k = %lld is outside 1..n\n", k);
        return 2;
    }
    long long odd_count = n / 2 + (n % 2 == 1 ? 1 : 0);
    if (k <= odd_count)
        printf("%lld", (k - 1) * 2 + 1);  // 2k - 1, without forming 2k = 2^63 at the largest n
    else
        printf("%lld", 2 * (k - odd_count));
    return 0;
}
