// Solutions of a mod x = b: reads non-negative a and b and prints, with no newline, the number of
// positive x with a mod x = b, or "infinity" when a = b (every x > a works). Otherwise x solves
// the equation exactly when x divides a - b and x > b.
// Cost: divisor pairs up to sqrt(a - b), at most 46341 steps.
#include <cstdio>

int a, b;

int main() {
    if (scanf("%d %d", &a, &b) != 2) return 0;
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
