// Bounds of a paired count: reads n and m (n, m >= 0, n + m within 32 bits). Each of the n counts
// 1 and must take every one of the m grouped with it; one of the m per each of the n is free,
// every further one counts 1. Prints the smallest and largest total with "%d %d", or
// "Impossible" when some of the m have none of the n to join; no newline after either.
// Cost: constant.
#include <cstdio>

int n, m;  // the instance, as read

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    if (n == 0 && m == 0)
        printf("%d %d", 0, 0);
    else if (n == 0)
        printf("Impossible");
    else if (m == 0 || m == 1)
        printf("%d %d", n, n);  // a single one of the m is always free
    else
        printf("%d %d", n > m ? n : m, n + m - 1);
    return 0;
}
