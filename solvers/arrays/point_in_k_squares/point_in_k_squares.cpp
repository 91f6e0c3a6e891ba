// Point in k squares: a lattice point lying in exactly k of n nested squares with corners
// (0, 0) and (a_i, a_i), or -1 when there is none.
// Keywords: nested squares, lattice point, k-th largest, sorting, geometry, exactly k squares,
// point inside squares, squares from the origin.
// Input: "n k", 1 <= n <= 51, 1 <= k <= 2^31-1, then n sides, each 1 <= a <= 2^63-1, all
// distinct.
// Output: "-1" when k > n, otherwise the point "x x" with "%lld %lld" (x the k-th largest
// side); no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: an insertion sort of the sides; the point (x, x) lies in exactly the k largest squares.
// Cost: insertion sort of at most 51 sides.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int n, k;
long long a[51];  // capacity: n <= 51

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "point_in_k_squares: %s\n", what);
    exit(2);
}

int main() {
    long long vn, vk;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &vn, &vk) != 2) refuse("expected two integers n k");
    if (vn < 1 || vn > 51) {
        fprintf(stderr, "point_in_k_squares: n = %lld is outside 1..51\n", vn);
        exit(2);
    }
    // The answer is read at position n - k, which lies inside the sides only for k >= 1.
    if (vk < 1 || vk > 2147483647LL) {
        fprintf(stderr, "point_in_k_squares: k = %lld is outside 1..2^31-1\n", vk);
        exit(2);
    }
    n = (int)vn, k = (int)vk;
    for (int i = 0; i < n; i++) {
        errno = 0;  // an overflowing "%lld" saturates and sets ERANGE
        if (scanf("%lld", &a[i]) != 1) refuse("expected n sides");
        if (errno == ERANGE || a[i] < 1) refuse("a side is outside 1..2^63-1");
    }
    for (int i = 1; i < n; i++)
        for (int j = i; j > 0 && a[j - 1] > a[j]; j--) {
            long long tmp = a[j];
            a[j] = a[j - 1];
            a[j - 1] = tmp;
        }
    for (int i = 1; i < n; i++)
        if (a[i - 1] == a[i]) refuse("two squares have the same side");
    if (n < k)
        printf("-1");
    else
        printf("%lld %lld", a[n - k], a[n - k]);
    return 0;
}
