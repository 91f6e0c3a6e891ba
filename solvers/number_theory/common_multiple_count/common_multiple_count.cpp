// Common multiple count: how many of 1..n are divisible by every number from 2 to 10, that is,
// by their least common multiple 2520. Input: positive 64-bit n. Output: the count and a newline.
// Cost: constant.
#include <cstdio>

long long n;  // the instance, as read

int main() {
    if (scanf("%lld", &n) != 1) return 0;
    printf("%lld\n", n / 2520);
    return 0;
}
