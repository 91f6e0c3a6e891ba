// Common multiple count: how many of 1..n are divisible by every number from 2 to 10, that is,
// by their least common multiple 2520.
// Keywords: least common multiple, divisibility, 2520, multiples, divisible by 2 through 10,
// divisible by all numbers 1 to 10, multiples of 2520, lcm of 1..10, least common multiple of 1 to
// 10.
// Input: one integer n, 1 <= n <= 2^63-1.
// Output: the count with "%lld", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every number from 2 to 10 divides a multiple of their least common multiple 2520 and no
// other, so the count is n / 2520.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long n;  // the instance, as read

int main() {
    errno = 0;
    if (scanf("%lld", &n) != 1) {
        fprintf(stderr, "common_multiple_count: expected one integer n\n");
        exit(2);
    }
    if (errno == ERANGE || n < 1) {
        fprintf(stderr, "common_multiple_count: n is outside 1..2^63-1\n");
        exit(2);
    }
    printf("%lld\n", n / 2520);
    return 0;
}
