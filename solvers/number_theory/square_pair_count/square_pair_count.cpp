// Square pair count: how many pairs of non-negative integers (a, b) satisfy a*a + b = n and
// a + b*b = m.
// Keywords: system of equations, squares, integer solutions, pairs, brute force, a squared plus b,
// two equations, count solutions.
// Input: two integers n m, 1 <= n <= 46340 (so that n*n fits in 32 bits) and 1 <= m <= 2^31 - 1.
// Output: the count with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: every a from 0 to min(n, m) gives b = n - a*a, checked in the second equation.
// Cost: one pass over a = 0..min(n, m), at most 46341 steps.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int n, m;  // the instance, as read

// Reads one integer; refuses it when missing, unreadable or outside 1..hi. It is read into 64 bits
// so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "square_pair_count: expected two integers n m\n");
        exit(2);
    }
    if (v < 1 || v > hi) {
        fprintf(stderr, "square_pair_count: %s = %lld is outside 1..%lld\n", name, v, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", 46340);  // 46341^2 passes 2^31 - 1
    m = readInt("m", INT_MAX);
    int limit = n < m ? n : m;  // a <= n and b <= m in every solution
    int count = 0;
    for (long long a = 0; a <= limit; a++) {
        long long b = n - a * a;
        if (b >= 0 && a + b * b == m) count++;
    }
    printf("%d\n", count);
    return 0;
}
