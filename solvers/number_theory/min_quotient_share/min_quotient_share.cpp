// Smallest supply quotient per share: reads eight positive integers n, k, l, c, d, p, nl, np and
// prints min(k*l / nl, c*d, p / np) / n with integer division: the uses that the scarcest of
// three supplies allows (k*l units at nl a use, c*d single uses, p units at np a use), shared
// among n. Printed with "%d", no newline. k*l and c*d fit in 32 bits.
// Cost: constant.
#include <cstdio>

int n, k, l, c, d, p, nl, np;  // the instance, as read

int main() {
    if (scanf("%d%d%d%d%d%d%d%d", &n, &k, &l, &c, &d, &p, &nl, &np) != 8) return 0;
    int first = k * l / nl;
    int second = c * d;
    int third = p / np;
    int least = first;
    if (second < least) least = second;
    if (third < least) least = third;
    printf("%d", least / n);
    return 0;
}
