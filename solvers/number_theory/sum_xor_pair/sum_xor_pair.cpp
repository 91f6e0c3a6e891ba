// Sum and xor pair: reads A and B (non-negative, 64-bit) and prints the pair X <= Y of
// non-negative integers with X + Y = A and X xor Y = B that has the smallest X, with
// "%lld %lld\n", or the line "-1" when there is none.
// Since X + Y = (X xor Y) + 2(X and Y), the only candidate is X = (A - B)/2, Y = A - X.
// Cost: constant.
#include <cstdio>

long long A, B;  // the instance, as read

int main() {
    if (scanf("%lld %lld", &A, &B) != 2) return 0;
    long long X = (A - B) / 2;  // truncates toward zero
    long long Y = A - X;
    if (X < 0 || (X ^ Y) != B)
        printf("-1\n");
    else
        printf("%lld %lld\n", X, Y);
    return 0;
}
