// Segments for a range of numbers: the total number of seven-segment display segments lit when
// every number from the first bound to the second is shown once.
// Keywords: seven-segment display, calculator, segments lit, digit count, range sum, seven segment
// display, digital display, total segments.
// Input: two integers "first second", 1 <= first <= second <= 2^31-1, with the total at most
// 2^31-1.
// Output: the total with "%lld", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a difference of two prefix totals, each split by the last digit.
// Cost: about ten short steps per bound, whatever the length of the range.
#include <climits>
#include <cstdio>
#include <cstdlib>

const int a[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};  // segments of the digits 0..9
int first, second;                                 // the bounds, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "segment_total: %s\n", what);
    exit(2);
}

// Segments of x's decimal digits, last digit first.
static int s(long long x) {
    int sum = 0;
    for (; x > 0; x /= 10) sum += a[x % 10];
    return sum;
}

// s(0) + s(1) + ... + s(n), zero for n < 0. Split x = 10q + d: for q >= 1 a full block of ten adds
// 10 s(q) + 49 (49 = a[0] + ... + a[9]); the block q = 0 adds 43, as 0 shows no digit; the last,
// partial block q = n / 10 adds (n % 10 + 1) s(q) plus a[0] + ... + a[n % 10] (less 6 if q = 0).
static long long prefixTotal(long long n) {
    if (n <= 0) return 0;
    long long q = n / 10, r = n % 10, last = 0;
    for (int d = 0; d <= r; d++) last += a[d];
    if (q == 0) return last - a[0];
    return 10 * prefixTotal(q - 1) + 49 * q - a[0] + (r + 1) * s(q) + last;
}

int main() {
    long long f64, s64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &f64, &s64) != 2) refuse("expected two integers first second");
    if (f64 < 1 || f64 > s64 || s64 > INT_MAX)
        refuse("the bounds must satisfy 1 <= first <= second <= 2^31-1");
    first = (int)f64, second = (int)s64;
    // The sum of s(x) for x = first .. second, taken as a difference of prefix totals instead of
    // one digit walk per number.
    long long total = prefixTotal(second) - prefixTotal((long long)first - 1);
    if (total > INT_MAX) refuse("the total passes 2^31-1");
    printf("%lld\n", total);
    return 0;
}
