// Non-negative combination of two values: whether c = a*x + b*y for some integers x, y >= 0.
// Keywords: linear combination, coins, Diophantine equation, non-negative solution, ax + by = c,
// Frobenius coin problem, chicken McNugget problem, postage stamps, sum of copies of a and b,
// unlimited uses of two values, represent c.
// Input: three integers a b c, each 1..2^31-1.
// Output: "Yes" or "No", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: for each count x of the larger value, one divisibility test on what is left.
// Cost: at most min(c / max(a, b) + 1, min(a, b)) tests, under 46400 for c < 2^31.
#include <climits>
#include <cstdio>
#include <cstdlib>

int a, b, c;  // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "two_term_combination_check: %s\n", what);
    exit(2);
}

int main() {
    long long v[3];  // a, b, c read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld %lld", &v[0], &v[1], &v[2]) != 3) refuse("expected three integers a b c");
    for (int i = 0; i < 3; i++)
        if (v[i] < 1 || v[i] > INT_MAX) refuse("a, b and c must each be in 1..2^31-1");
    a = (int)v[0], b = (int)v[1], c = (int)v[2];
    // For each x, a y >= 0 exists exactly when what is left, c - a*x >= 0, is a multiple of b;
    // one test in 64 bits replaces a walk over y that could overflow and take ~c^2 steps.
    // The question is symmetric in a and b, so x counts the larger value A: at most c / A + 1
    // candidates. What is left modulo the smaller value B repeats every B steps of x, so B
    // candidates settle it too; together at most about sqrt(c) tests.
    long long A = a > b ? a : b, B = a > b ? b : a;
    for (long long x = c / A, tried = 0; x >= 0 && tried < B; x--, tried++) {
        if ((c - A * x) % B == 0) {
            printf("Yes");
            return 0;
        }
    }
    printf("No");
    return 0;
}
