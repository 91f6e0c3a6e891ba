// Worst-case presses: the presses needed in the worst case to find a secret order of n buttons
// when a wrong press at position i undoes the i - 1 correct ones before it: the sum over
// i = 1..n of (n - i)*i + 1.
// Keywords: lock buttons, combination lock, secret order, worst case, button presses, lock,
// buttons, presses.
// Input: one integer n, 1 <= n <= 2^31 - 1.
// Output: the sum with "%lld" (from n = 3810779 on, where it passes 64 bits, its exact decimal
// value), no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the sum in closed form, n + (n - 1)n(n + 1)/6, in 128-bit arithmetic.
// Cost: constant.
#include <cerrno>
#include <climits>
#include <cstdio>

int n;  // the instance, as read

// Decimal digits of a positive 128-bit value.
void print128(unsigned __int128 v) {
    char digits[40];
    int len = 0;
    for (; v > 0; v /= 10) digits[len++] = (char)('0' + (int)(v % 10));
    while (len > 0) putchar(digits[--len]);
}

int main() {
    long long v;  // read into 64 bits so that a number too long for 32 bits cannot wrap into range
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "worst_case_presses: expected one integer n\n");
        return 2;
    }
    if (v < 1 || v > INT_MAX) {
        fprintf(stderr, "worst_case_presses: n = %lld is outside 1..2147483647\n", v);
        return 2;
    }
    n = (int)v;
    // The terms (n - i)*i + 1 summed over i = 1..n are n + n*(1 + ... + n) - (1^2 + ... + n^2),
    // which is n + (n - 1)n(n + 1)/6: the same value as adding them one by one, without 2^31 steps.
    // 128-bit: the sum passes 64 bits from n = 3810779 on.
    unsigned __int128 N = (unsigned)n;
    unsigned __int128 sum = N + (N - 1) * N * (N + 1) / 6;
    if (sum <= (unsigned __int128)LLONG_MAX)
        printf("%lld", (long long)sum);
    else
        print128(sum);
    return 0;
}
