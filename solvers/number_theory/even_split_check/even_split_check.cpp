// Even split check: reads one integer w (1 <= w <= 100) and prints "YES" when w is the sum of
// two positive even integers (w even and greater than 2), "NO" otherwise; no newline follows.
// Cost: constant.
#include <cstdio>

int w;  // the instance, as read

int main() {
    if (scanf("%d", &w) != 1) return 0;
    if (w <= 2 || w > 100 || w % 2 != 0)
        printf("NO");
    else
        printf("YES");
    return 0;
}
