// Share of values at least the maximum: reads two integers Y and W (1 <= Y, W <= 6) and prints,
// as an irreducible fraction "a/b" with no newline, the share of the six values 1..6 that are at
// least max(Y, W).
// Cost: constant.
#include <cstdio>

int Y, W;  // the instance, as read

int main() {
    if (scanf("%d%d", &Y, &W) != 2) return 0;
    int m = Y > W ? Y : W;
    int a = 6 - m + 1;  // values m..6, out of 6
    if (a % 6 == 0)
        printf("1/1");
    else if (a % 3 == 0)
        printf("%d/%d", 1, 6 / a);
    else if (a % 2 == 0)
        printf("%d/%d", a / 2, 3);
    else
        printf("%d/%d", a, 6);
    return 0;
}
