// Equal initial bet: reads the final coin counts of five players who all started with the same
// positive number of coins and only passed coins among themselves, and prints that starting
// number with a newline, or "-1" when no positive one fits.
// Cost: constant.
#include <cstdio>

int c[5];

int main() {
    for (int i = 0; i < 5; i++)
        if (scanf("%d", &c[i]) != 1) return 0;
    // 64-bit total: five counts near the 32-bit limit would overflow an int sum.
    long long total = 0;
    for (int i = 0; i < 5; i++) total += c[i];
    if (total % 5 != 0 || total / 5 <= 0)
        puts("-1");
    else
        printf("%d\n", (int)(total / 5));
    return 0;
}
