// Percentage shortfall: how many more participants are needed so that they make up at least
// y percent of a population n, when x take part already.
// Keywords: percentage, participants needed, quota, demonstration, shortfall, percent of total, how
// many more people, percent of population.
// Input: three integers n x y, each 0 .. 2^31 - 1, with n*y <= 2^31 - 1 (y may exceed 100).
// Output: need - x with "%d" when it is positive, else "0", where need = ceil(n*y / 100); no
// newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: need = ceil(n*y / 100), the quotient taken in double precision; the answer is need - x
// when that is positive, 0 otherwise.
// Cost: constant.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int n, x, y;  // the instance, as read

// Reads one non-negative 32-bit integer; refuses it when missing, unreadable or out of range. It
// is read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readCount(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "percentage_shortfall: expected three integers n x y\n");
        exit(2);
    }
    if (v < 0 || v > INT_MAX) {
        fprintf(stderr, "percentage_shortfall: %s = %lld is outside 0..2147483647\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readCount("n");
    x = readCount("x");
    y = readCount("y");
    if ((long long)n * y > INT_MAX) {
        fprintf(stderr, "percentage_shortfall: n*y = %lld passes 2^31 - 1\n", (long long)n * y);
        return 2;
    }
    // The quotient stays binary64: binary32 could round a fraction away before ceil sees it.
    int need = (int)ceil(n * y / 100.0);
    if (x < need)
        printf("%d", need - x);
    else
        printf("0");
    return 0;
}
