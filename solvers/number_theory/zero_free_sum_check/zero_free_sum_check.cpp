// Sum without zeros: reads a and b (a, b >= 1, a + b < 10^18), forms c = a + b, deletes every
// digit 0 from a, b and c, and prints "YES" when the shortened a plus the shortened b equals the
// shortened c, otherwise "NO"; no newline follows.
// Cost: three passes over at most 18 digits.
#include <cstdio>

long long a, b;  // the instance, as read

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
    if (scanf("%lld", &a) != 1) return 0;
    if (scanf("%lld", &b) != 1) return 0;
    long long c = a + b;
    printf(removeZero(a) + removeZero(b) == removeZero(c) ? "YES" : "NO");
    return 0;
}
