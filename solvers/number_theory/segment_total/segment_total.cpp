// Segments for a range of numbers: the total number of seven-segment display segments lit when
// every number from the first bound to the second is shown once. Input: "first second" with
// 1 <= first <= second (32-bit) and a total within 32 bits. Output: the total and a newline.
// Cost: about ten short steps per bound, whatever the length of the range.
#include <cstdio>

const int a[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};  // segments of the digits 0..9
int first, second;                                  // the bounds, as read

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
    if (scanf("%d%d", &first, &second) != 2) return 0;
    // The sum of s(x) for x = first .. second, taken as a difference of prefix totals instead of
    // one digit walk per number (s is 0 for x <= 0, as the walk then sees no digit).
    long long total = first <= second ? prefixTotal(second) - prefixTotal((long long)first - 1) : 0;
    printf("%lld\n", total);
    return 0;
}
