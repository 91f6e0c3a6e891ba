// Non-negative combination of two values: decides whether c = a*x + b*y for some integers
// x, y >= 0. Input: "a b c" with a, b, c >= 1 within 32 bits. Output: "Yes" or "No", no newline.
// Cost: at most min(c / max(a, b) + 1, min(a, b)) tests, under 46400 for c < 2^31.
#include <cstdio>

int a, b, c;  // the instance, as read

int main() {
    if (scanf("%d %d %d", &a, &b, &c) != 3) return 0;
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
