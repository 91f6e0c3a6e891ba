// Set bit count: the number of ones in the binary notation of x, which is the fewest single
// units added on separate days to a quantity that doubles every night so that it reaches exactly
// x. Input: x (64-bit, positive). Output: the count, no newline. Cost: at most 63 steps.
#include <cstdio>

long x;  // the instance, as read

int main() {
    if (scanf("%ld", &x) != 1) return 0;
    long count = 0;
    while (x > 0) {
        count += x % 2;
        x = x / 2;
    }
    printf("%ld", count);
    return 0;
}
