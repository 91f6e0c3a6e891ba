// Numbers fixed by every modulus order: reads four distinct positive moduli p1..p4 and a range
// [a, b] (0 <= a <= b) and prints with "%d\n" how many x in the range satisfy
// x mod p(1) mod p(2) mod p(3) mod p(4) = x for at least 8 of the 24 orders of the moduli.
// A chain of remainders keeps x exactly when x is below every modulus, and then for all 24
// orders, so the count is that of x in [a, b] with x < min(p1..p4).
// Cost: constant.
#include <cstdio>

int p1, p2, p3, p4, a, b;  // the instance, as read

int main() {
    if (scanf("%d %d %d %d %d %d", &p1, &p2, &p3, &p4, &a, &b) != 6) return 0;
    int m = p1;
    if (p2 < m) m = p2;
    if (p3 < m) m = p3;
    if (p4 < m) m = p4;
    if (m < a)
        printf("%d\n", 0);
    else if (b < m)
        printf("%d\n", b + 1 - a);  // b < m keeps b + 1 within 32 bits
    else
        printf("%d\n", m - a);  // a .. m-1
    return 0;
}
