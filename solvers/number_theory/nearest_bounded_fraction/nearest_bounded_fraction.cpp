// Nearest bounded fraction: reads x, y and n (1 <= x, y, n <= 10^5) and prints the fraction a/b
// with 1 <= b <= n and a >= 0 closest to x/y, as "a/b" and a newline. Ties go to the smallest
// denominator, then the smallest numerator. Comparisons are exact, by cross-multiplication.
// Cost: n steps of constant work (10^5 at the limits).
#include <cstdio>

int X, Y, N;  // the instance, as read

int init() { return scanf("%d%d%d", &X, &Y, &N) == 3; }

void doit() {
    long long a = 100000, b = 1;  // best so far; no farther from x/y than the denominator-1 fractions
    long long x = X, y = Y;
    for (long long i = 1; i <= N; i++) {
        long long c = i * x / y;  // c/i and (c + 1)/i enclose x/y
        for (long long cand = c; cand <= c + 1; cand++) {
            long long bestGap = x * b - a * y, candGap = i * x - cand * y;
            if (bestGap < 0) bestGap = -bestGap;
            if (candGap < 0) candGap = -candGap;
            // |x/y - a/b| > |x/y - cand/i|, both sides scaled by b*i*y
            if (i * bestGap > b * candGap) {
                a = cand;
                b = i;
            }
        }
    }
    printf("%d/%d\n", (int)a, (int)b);
}

int main() {
    if (!init()) return 0;
    doit();
    return 0;
}
