// Two kinds into bins of five and ten: whether n bins hold three counts a1 a2 a3 of a first kind
// and three counts b1 b2 b3 of a second kind, when a bin holds at most 5 objects of the first kind
// or at most 10 of the second, never both.
// Keywords: bins, capacity, two kinds of objects, bins of five and ten, packing check, shelves, fit
// on shelves, capacity five and ten, do they fit.
// Input: seven integers a1 a2 a3 b1 b2 b3 n, each read on its own; the counts in 0..2^31-1,
// n in 1..2^31-1.
// Output: "YES" when ceil(A / 5) + ceil(B / 10) <= n (A, B the totals of the two kinds), "NO"
// otherwise; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the bins each kind needs, ceil(A / 5) and ceil(B / 10), from the 64-bit totals; the
// answer is whether their sum is at most n.
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

int a1, a2, a3, b1, b2, b3, n;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "capacity_fit_check: %s\n", what);
    exit(2);
}

int main() {
    long long v[7];  // read wide, so that 4294967297 cannot wrap into range
    for (int i = 0; i < 7; i++) {
        if (scanf("%lld", &v[i]) != 1) refuse("expected seven integers a1 a2 a3 b1 b2 b3 n");
        if (v[i] < (i < 6 ? 0 : 1) || v[i] > INT_MAX)
            refuse(i < 6 ? "a count is outside 0..2^31-1" : "n is outside 1..2^31-1");
    }
    a1 = (int)v[0], a2 = (int)v[1], a3 = (int)v[2];
    b1 = (int)v[3], b2 = (int)v[4], b3 = (int)v[5], n = (int)v[6];
    // Totals in 64 bits: three counts near the 32-bit limit would overflow an int sum.
    long long A = (long long)a1 + a2 + a3;
    long long B = (long long)b1 + b2 + b3;
    long long binsA = A / 5 + (A % 5 != 0 ? 1 : 0);
    long long binsB = B / 10 + (B % 10 != 0 ? 1 : 0);
    if (n < binsA + binsB)
        printf("NO");
    else
        printf("YES");
    return 0;
}
