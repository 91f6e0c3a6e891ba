// Sum and xor pair: the two non-negative integers X <= Y with X + Y = A and X xor Y = B that
// have the smallest X, or -1 when there are none.
// Keywords: sum and xor, bitwise exclusive or, two numbers from sum and xor, bit manipulation, find
// two numbers, bitwise xor, a + b and a xor b.
// Input: two integers A B, each 0 .. 2^63 - 1.
// Output: X and Y with "%lld %lld\n", or the line "-1".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: since X + Y = (X xor Y) + 2(X and Y), the only candidate is X = (A - B)/2, Y = A - X.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

// Reads one value; refuses it when missing, unreadable, negative or beyond 64 bits ("%lld"
// saturates such a number and reports it with ERANGE).
static long long readValue(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "sum_xor_pair: expected two integers A B, each 0 .. 2^63 - 1\n");
        exit(2);
    }
    if (v < 0) {
        fprintf(stderr, "sum_xor_pair: %s = %lld is negative\n", name, v);
        exit(2);
    }
    return v;
}

long long A, B;  // the instance, as read

int main() {
    A = readValue("A");
    B = readValue("B");
    long long X = (A - B) / 2;  // truncates toward zero
    long long Y = A - X;
    if (X < 0 || (X ^ Y) != B)
        printf("-1\n");
    else
        printf("%lld %lld\n", X, Y);
    return 0;
}
