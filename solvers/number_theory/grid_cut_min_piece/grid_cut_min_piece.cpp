// Largest smallest piece after k cuts: the largest possible area of the smallest piece after
// exactly k distinct straight full-length cuts along the grid lines of an n x m rectangle, or -1
// when k cuts do not fit.
// Keywords: grid cuts, maximin area, rectangle pieces, cutting, smallest piece, cut a chocolate
// bar, k cuts, biggest smallest piece, cutting a rectangle, maximize minimum piece.
// Input: three integers n m k, signed 64-bit, n >= 1, m >= 1, k >= 1, n*m <= 2^63-1.
// Output: the area, or -1, with "%lld", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: all cuts across one side while they fit, else the longer side cut into unit strips and
// the rest across the shorter side.
// Cost: constant; all arithmetic is signed 64-bit.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

long long n, m, k;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "grid_cut_min_piece: %s\n", what);
    exit(2);
}

int main() {
    errno = 0;
    if (scanf("%lld%lld%lld", &n, &m, &k) != 3) refuse("expected three integers n m k");
    if (errno == ERANGE) refuse("a value is outside the 64-bit range");
    if (n < 1 || m < 1 || k < 1) refuse("n, m and k must each be at least 1");
    if ((__int128)n * m > LLONG_MAX) refuse("n*m passes 2^63-1");
    long long A = std::max(n, m), B = std::min(n, m);
    long long ans;
    if (k < A) {
        long long e1 =
            B / (k + 1) * A;  // all cuts across the shorter side (0 when they do not fit)
        long long e2 = A / (k + 1) * B;  // all cuts across the longer side
        ans = std::max(e1, e2);
    } else {
        // The longer side becomes A unit strips; the remaining cuts go across the shorter side.
        long long c = k - A + 1;
        ans = c < B ? B / (c + 1) : -1;
    }
    printf("%lld\n", ans);
    return 0;
}
