// Even split check: whether a positive integer w is the sum of two positive even integers, which
// holds exactly when w is even and greater than 2.
// Keywords: even parts, split into two even numbers, parity, divide in two, sum of evens, split
// into two even parts, sum of two even numbers, divide equally, even weight.
// Input: one integer w, 1 <= w <= 100 for the task; every other w from -2^31 to 2^31 - 1 gets "NO"
// as well (w <= 2 and w > 100 are answered "NO" by the rule itself).
// Output: "YES" or "NO", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the rule itself: w is even and 2 < w <= 100.
// Cost: constant.
#include <cerrno>
#include <climits>
#include <cstdio>

int w;  // the instance, as read

int main() {
    long long v;  // read into 64 bits so that a number too long for 32 bits cannot wrap into range
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "even_split_check: expected one integer w\n");
        return 2;
    }
    if (v < INT_MIN || v > INT_MAX) {
        fprintf(stderr, "even_split_check: w = %lld is beyond 32 bits\n", v);
        return 2;
    }
    w = (int)v;
    if (w <= 2 || w > 100 || w % 2 != 0)
        printf("NO");
    else
        printf("YES");
    return 0;
}
