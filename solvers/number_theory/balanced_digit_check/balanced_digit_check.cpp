// Base-w digits -1, 0 and 1: whether m is a sum of distinct powers of w, each taken with sign
// + or -, as with weights of 1, w, w^2, ... grams on both pans of a balance.
// Keywords: balance scale, weights, powers of w, balanced base, signed digits, balanced ternary,
// weighing with a balance, weights on both pans, signed base w digits, weigh an object, Bachet's
// weights problem.
// Input: two integers w m, signed 64-bit, w >= 2, m >= 1.
// Output: "YES" or "NO", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the base-w digits of m, least significant first, each 0, 1 or (with a carry) w - 1.
// Cost: one pass over at most 64 base-w digits.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long w, m;        // the instance, as read
long long digit[200];  // base-w digits of m, least significant first, plus carries

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "balanced_digit_check: %s\n", what);
    exit(2);
}

int main() {
    errno = 0;
    if (scanf("%lld%lld", &w, &m) != 2) refuse("expected two integers w m");
    if (errno == ERANGE) refuse("a value is outside the 64-bit range");
    if (w < 2) refuse("w must be at least 2");
    if (m < 1) refuse("m must be at least 1");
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
