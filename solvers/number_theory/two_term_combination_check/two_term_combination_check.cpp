// Non-negative combination of two values: decides whether c = a*x + b*y for some integers
// x, y >= 0. Input: "a b c" with a, b, c >= 1 within 32 bits. Output: "Yes" or "No", no newline.
// Cost: at most c / a + 1 tests, one per x; a "No" with a = 4 and c near 2^31 takes about
// 5 * 10^8 of them (a few seconds).
#include <cstdio>

int a, b, c;  // the instance, as read

int main() {
    if (scanf("%d %d %d", &a, &b, &c) != 3) return 0;
    // For each x, a y >= 0 exists exactly when what is left, c - a*x >= 0, is a multiple of b;
    // one test in 64 bits replaces a walk over y that could overflow and take ~c^2 steps.
    for (long long x = c / a; x >= 0; x--) {
        if ((c - a * x) % b == 0) {
            printf("Yes");
            return 0;
        }
    }
    printf("No");
    return 0;
}
