// Numbers with exactly one zero bit: the count of integers in [a, b] whose binary form (no
// leading zeros) holds exactly one 0 digit.
// Keywords: binary, zero bit, counting in a range, bit patterns, exactly one zero in binary, years,
// binary representation, count in range.
// Input: two integers a b, 1 <= a <= b <= 1152921504606846973 (below 2^60 - 2, the last number
// of at most 60 bits with one zero bit).
// Output: the count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a table of the 1770 such numbers below 2^60, built in increasing order and scanned once.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

long long v[2000];  // every number of at most 60 bits with exactly one zero bit, increasing
int filled;         // entries of v in use (1770)
long long a, b;     // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "single_zero_bit_count: %s\n", what);
    exit(2);
}

int main() {
    if (scanf("%lld %lld", &a, &b) != 2) refuse("expected two integers a b");
    if (a < 1 || a > b || b > 1152921504606846973LL)
        refuse("a and b must satisfy 1 <= a <= b <= 1152921504606846973");
    // Bits 0..j set except bit z; a lower zero gives a larger number, a higher top bit larger still.
    for (int j = 0; j < 60; j++)
        for (int z = j - 1; z >= 0; z--) v[filled++] = ((2LL << j) - 1) ^ (1LL << z);
    int i = 0;
    while (i < filled && v[i] < a) i++;
    int count = 0;
    while (i < filled && v[i] <= b) {
        count++;
        i++;
    }
    printf("%d", count);
    return 0;
}
