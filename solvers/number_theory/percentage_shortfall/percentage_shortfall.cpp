// Percentage shortfall: reads a population n, the number x taking part and a percentage y (it
// may exceed 100), all non-negative with n*y within 32 bits, and prints how many more
// participants make at least y percent of n: need - x with "%d" when positive, else "0";
// no newline.
// Cost: constant.
#include <cstdio>
#include <cmath>

int n, x, y;  // the instance, as read

int main() {
    if (scanf("%d %d %d", &n, &x, &y) != 3) return 0;
    // The quotient stays binary64: binary32 could round a fraction away before ceil sees it.
    int need = (int)ceil(n * y / 100.0);
    if (x < need)
        printf("%d", need - x);
    else
        printf("0");
    return 0;
}
