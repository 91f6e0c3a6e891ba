// Solutions of a mod x = b: the number of positive x with a mod x = b, or "infinity" when a = b
// (every x > a works).
// Keywords: modular equation, remainder, divisors, count solutions, mod, a mod x = b, number of
// solutions, remainder equation, divisors of a - b, infinity.
// Input: two integers a b, each 0..2^31-1.
// Output: "infinity", or the count with "%d"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: x solves the equation exactly when x divides a - b and x > b; divisors in pairs up to
// sqrt(a - b).
// Cost: at most 46341 steps.
#include <climits>
#include <cstdio>
#include <cstdlib>

int a, b;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "modular_solution_count: %s\n", what);
    exit(2);
}

int main() {
    long long a64, b64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &a64, &b64) != 2) refuse("expected two integers a b");
    if (a64 < 0 || a64 > INT_MAX) refuse("a is outside 0..2^31-1");
    if (b64 < 0 || b64 > INT_MAX) refuse("b is outside 0..2^31-1");
    a = (int)a64, b = (int)b64;
    if (a == b) {
        printf("infinity");
        return 0;
    }
    int d = a - b;  // negative when a < b: no i passes the loop test, the count is 0
    int cnt = 0;
    // i*i in 64 bits: for d near 2^31 the last i tried squares past the 32-bit range.
    for (int i = 1; (long long)i * i <= d; i++) {
        if (d % i == 0 && a % i == b) cnt++;
        int j = d / i;
        if (j != i && d % j == 0 && a % j == b) cnt++;  // the root of a square d counts once
    }
    printf("%d", cnt);
    return 0;
}
