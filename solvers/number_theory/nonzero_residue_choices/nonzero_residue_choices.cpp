// Nonzero residue choices: how many x = 1..5 leave s + x - 1 not divisible by n + 1, where s is
// the sum of n values (counting s + x places round a circle of n + 1 from place 0 does not end on
// place 0).
// Keywords: counting rhyme, circle of players, divisibility, remainder, choosing fingers, counting
// out game, fingers, circle of friends, eeny meeny, counting-out rhyme.
// Input: an integer n, 1 <= n <= 2^31 - 1, then n integers, each 1..5.
// Output: the number of choices with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the sum s, then five remainders; the values are read through a block buffer that
// converts digits by hand, as "%d" reads them.
// Cost: one pass over the n values; 64 KB of buffer.
#include <cstdio>
#include <cstdlib>

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "nonzero_residue_choices: %s\n", what);
    exit(2);
}

char buf[1 << 16];  // standard input, one block at a time
int bufLen, bufPos;

// The next byte of standard input, or EOF.
static int nextByte() {
    if (bufPos == bufLen) {
        bufLen = (int)fread(buf, 1, sizeof buf, stdin);
        bufPos = 0;
        if (bufLen <= 0) return bufLen = 0, EOF;
    }
    return (unsigned char)buf[bufPos++];
}

// Reads an integer as "%lld" does: white space, an optional sign, digits. False when no digits
// come. A value of 10^18 or more in magnitude is held at +-10^18, which every range check refuses.
static bool readInteger(long long &v) {
    int c = nextByte();
    while (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f')
        c = nextByte();
    bool negative = c == '-';
    if (c == '-' || c == '+') c = nextByte();
    if (c < '0' || c > '9') return false;
    v = 0;
    for (; c >= '0' && c <= '9'; c = nextByte())
        v = v < 100000000000000000LL ? v * 10 + (c - '0') : 1000000000000000000LL;
    if (c != EOF) bufPos--;  // the byte after the number stays unread
    if (negative) v = -v;
    return true;
}

int main() {
    long long n;  // read wide so that 4294967297 cannot wrap into range
    if (!readInteger(n)) refuse("expected an integer n");
    if (n < 1 || n > 2147483647) {
        fprintf(stderr, "nonzero_residue_choices: n = %lld is outside 1..2^31-1\n", n);
        return 2;
    }
    long long s = 0;  // up to 5 * (2^31 - 1): 64 bits
    for (long long i = 0; i < n; i++) {
        long long v;
        if (!readInteger(v)) {
            fprintf(stderr,
                    "nonzero_residue_choices: expected %lld values, value %lld is missing\n", n,
                    i + 1);
            return 2;
        }
        if (v < 1 || v > 5) {
            fprintf(stderr, "nonzero_residue_choices: value %lld is %lld, outside 1..5\n", i + 1,
                    v);
            return 2;
        }
        s += v;
    }
    int good = 5;
    for (int k = 0; k <= 4; k++)  // x = k + 1
        if ((s + k) % (n + 1) == 0) good -= 1;
    printf("%d", good);
    return 0;
}
