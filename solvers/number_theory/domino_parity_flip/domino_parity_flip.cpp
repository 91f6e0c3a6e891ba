// Domino parity flip: the fewest dominoes to turn over (swapping upper and lower number) so that
// the sum of the upper numbers and the sum of the lower numbers are both even, or -1.
// Keywords: dominoes, parity, even sums, turn over, rotate halves, odd and even, flip dominoes,
// rotate dominoes, upper and lower halves, parity of sums.
// Input: n, then n pairs x y (upper and lower number); 0 <= n <= 2^31 - 1 and every number
// -2^31 .. 2^31 - 1.
// Output: one line written with puts: "0", "1" or "-1".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: turning keeps U + L fixed and changes both parities exactly when the domino's numbers
// differ in parity.
// Cost: one pass over the dominoes.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int n;

// Reads one integer; refuses it when missing, unreadable or outside lo..hi. It is read into 64 bits
// so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "domino_parity_flip: expected n and n pairs x y\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "domino_parity_flip: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", 0, INT_MAX);  // a count; the pairs are summed as they are read
    long long U = 0, L = 0;        // 64 bits: n sums of 32-bit numbers cannot overflow
    int mixed = 0;                 // dominoes whose two numbers differ in parity
    for (int i = 0; i < n; i++) {
        int x = readInt("x", INT_MIN, INT_MAX);
        int y = readInt("y", INT_MIN, INT_MAX);
        U += x;
        L += y;
        if (((long long)x + y) % 2 != 0) mixed = 1;
    }
    // remainders of negative sums are -1 when odd, so test against 0
    if (U % 2 == 0 && L % 2 == 0)
        puts("0");
    else if (U % 2 != 0 && L % 2 != 0 && mixed)
        puts("1");  // turning a mixed domino changes the parity of both sums
    else
        puts("-1");
    return 0;
}
