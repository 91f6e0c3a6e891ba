// Exact step walk: whether exactly s unit steps along grid lines can lead from (0, 0) to (a, b).
// Keywords: grid walk, Manhattan distance, parity, exact number of steps, exactly s steps, reach a
// point, grid moves, parity of steps, taxicab distance.
// Input: three integers a b s, a and b in -2^31..2^31-1, s in 1..2^31-1.
// Output: "Yes" or "No", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: s must reach |a| + |b| and exceed it by an even number (back-and-forth pairs).
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

int a, b, s;  // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "exact_step_walk: %s\n", what);
    exit(2);
}

int main() {
    long long a64, b64, s64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld %lld", &a64, &b64, &s64) != 3) refuse("expected three integers a b s");
    if (a64 < INT_MIN || a64 > INT_MAX) refuse("a is outside -2^31..2^31-1");
    if (b64 < INT_MIN || b64 > INT_MAX) refuse("b is outside -2^31..2^31-1");
    if (s64 < 1 || s64 > INT_MAX) refuse("s is outside 1..2^31-1");
    a = (int)a64, b = (int)b64, s = (int)s64;
    // 64-bit: |a| of the most negative int and |a| + |b| do not fit in 32 bits.
    long long x = a < 0 ? -(long long)a : a;
    long long y = b < 0 ? -(long long)b : b;
    long long d = x + y;  // the shortest walk
    // The surplus s - d is spent in back-and-forth pairs, so it must be even.
    printf(s >= d && (s - d) % 2 == 0 ? "Yes" : "No");
    return 0;
}
