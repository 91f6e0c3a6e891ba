// Set bit count: the number of ones in the binary notation of x, which is the fewest single
// units added on separate days to a quantity that doubles every night so that it reaches exactly
// x.
// Keywords: popcount, binary ones, doubling quantity, bits, set bits, number of ones in binary,
// bits set, bacteria doubling, Hamming weight, bit count.
// Input: one integer x, 1 <= x <= 2^63-1.
// Output: the count with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: x is halved until it is 0, adding each remainder mod 2.
// Cost: at most 63 steps.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long x;  // the instance, as read

int main() {
    errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
    if (scanf("%lld", &x) != 1) {
        fprintf(stderr, "set_bit_count: expected one integer x\n");
        exit(2);
    }
    if (errno == ERANGE || x < 1) {
        fprintf(stderr, "set_bit_count: x is outside 1..2^63-1\n");
        exit(2);
    }
    long long count = 0;
    while (x > 0) {
        count += x % 2;
        x = x / 2;
    }
    printf("%lld", count);
    return 0;
}
