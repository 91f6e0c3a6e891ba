// Mixed then matched pairs: with a red and b blue socks, one pair worn and thrown away each day,
// first of different colours as long as possible, then of one colour. Input: "a b" (positive).
// Output: the mixed days, a blank, the matched days; no newline. Cost: constant.
#include <cstdio>

int a, b, d;  // the two counts and their difference

int main() {
    if (scanf("%d%d", &a, &b) != 2) return 0;
    int s = a < b ? a : b;
    int g = a < b ? b : a;
    d = g - s;
    printf("%d ", s);
    printf("%d", d / 2);
    return 0;
}
