// Next number with eight: the smallest b >= 1 such that the decimal notation of a + b contains
// the digit 8 (sign ignored; 0 has no digits).
// Keywords: digit 8, next number, decimal digits, contains an eight.
// Input: one integer a, -2^63 <= a <= 2^63-1.
// Output: b with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: candidates a + 1, a + 2, ... in 128 bits, each tested digit by digit; an eight always
// appears within twenty steps.
// Cost: at most twenty steps of at most twenty digits each.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long a;

// Whether j has a decimal digit 8; a negative j shows its digits as negative remainders.
bool hasEight(__int128 j) {
    for (; j != 0; j /= 10)
        if (j % 10 == 8 || j % 10 == -8) return true;
    return false;
}

int main() {
    errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
    if (scanf("%lld", &a) != 1) {
        fprintf(stderr, "next_number_with_eight: expected one integer a\n");
        exit(2);
    }
    if (errno == ERANGE) {
        fprintf(stderr, "next_number_with_eight: a is outside -2^63..2^63-1\n");
        exit(2);
    }
    // 128-bit candidates: a + b may pass the 64-bit range when a is near it.
    long long steps = 1;
    for (__int128 j = (__int128)a + 1; !hasEight(j); j++) steps++;
    printf("%lld", steps);
    return 0;
}
