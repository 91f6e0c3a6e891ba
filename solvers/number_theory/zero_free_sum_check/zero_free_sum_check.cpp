// Sum without zeros: whether a + b = c still holds after every digit 0 is deleted from the
// decimal forms of a, b and c.
// Keywords: remove zeros, delete digit zero, digit deletion, addition check, decimal digits, delete
// zeros, equation without zeros, a + b = c, digits.
// Input: two integers a b, a >= 1, b >= 1 and a + b < 10^18.
// Output: "YES" when the shortened a plus the shortened b equals the shortened c, else "NO"; no
// newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: removeZero gathers the non-zero digits last to first, then reverses them back.
// Cost: three passes over at most 18 digits.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long a, b;  // the instance, as read

// Reads one addend; refuses it when missing, unreadable or below 1.
static long long readAddend(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "zero_free_sum_check: expected two integers a b\n");
        exit(2);
    }
    if (v < 1) {
        fprintf(stderr, "zero_free_sum_check: %s = %lld is below 1\n", name, v);
        exit(2);
    }
    return v;
}

// v without its decimal zeros: the non-zero digits are gathered last to first, then reversed.
// 64-bit: a ten-digit value reversed can pass 2^31.
long long removeZero(long long v) {
    long long r = 0;
    for (; v != 0; v /= 10)
        if (v % 10 != 0) r = 10 * r + v % 10;
    long long result = 0;
    for (; r != 0; r /= 10) result = 10 * result + r % 10;
    return result;
}

int main() {
    a = readAddend("a");
    b = readAddend("b");
    const long long limit = 1000000000000000000LL;  // 10^18: c and its reversed digits fit 64 bits
    if (a >= limit || b >= limit - a) {
        fprintf(stderr, "zero_free_sum_check: a + b = %lld + %lld is not below 10^18\n", a, b);
        return 2;
    }
    long long c = a + b;
    printf(removeZero(a) + removeZero(b) == removeZero(c) ? "YES" : "NO");
    return 0;
}
