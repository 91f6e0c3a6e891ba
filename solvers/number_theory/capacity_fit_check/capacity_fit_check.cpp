// Two kinds into bins of five and ten: reads three counts a1 a2 a3 of the first kind, three
// counts b1 b2 b3 of the second kind and the number of bins n. A bin holds at most 5 objects of
// the first kind or at most 10 of the second, never both. Prints "YES" when
// ceil(A / 5) + ceil(B / 10) <= n (A, B the totals of the two kinds), "NO" otherwise; no newline.
// Cost: constant.
#include <cstdio>

int a1, a2, a3, b1, b2, b3, n;

int main() {
    if (scanf("%d%d%d%d%d%d%d", &a1, &a2, &a3, &b1, &b2, &b3, &n) != 7) return 0;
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
