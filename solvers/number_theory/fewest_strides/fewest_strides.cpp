// Fewest strides: the fewest moves of length 1 to 5 that cover exactly x units, that is
// ceil(x / 5). Input: positive x (32-bit). Output: the count, no newline.
// Cost: one step per move taken, about x / 5 (some 430 million at x = 2^31 - 1).
#include <cstdio>

int x;  // the instance, as read

int main() {
    if (scanf("%d", &x) != 1) return 0;
    int count = 0;
    // Longest strides first; what is left after the 5s is a single shorter stride.
    for (int stride = 5; stride >= 1; stride--)
        while (x > 0 && x >= stride) {
            x -= stride;
            count++;
        }
    printf("%d", count);
    return 0;
}
