// Two paintings fit: decides whether paintings a2 x b2 and a3 x b3, each possibly turned a right
// angle, fit side by side on an A x B board without overlapping or sticking out.
// Keywords: rectangles, packing, board, paintings, fitting, rotation, two paintings, fit
// rectangles, rotate paintings, placement.
// Input: "A B", "a2 b2", "a3 b3", six integers, each in 1..2^31-1.
// Output: "YES" or "NO", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: eight arrangements tested in turn, sums in 64 bits.
// Cost: eight tests.
#include <cstdio>
#include <cstdlib>

int A, B, a2, b2, a3, b3;

// Reads one side into a 64-bit value and refuses it outside 1..2^31-1.
static int readSide(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "two_paintings_fit: expected six integers A B a2 b2 a3 b3, %s missing\n",
                name);
        exit(2);
    }
    if (v < 1 || v > 2147483647LL) {
        fprintf(stderr, "two_paintings_fit: %s = %lld is outside 1..2147483647\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    A = readSide("A");
    B = readSide("B");
    a2 = readSide("a2");
    b2 = readSide("b2");
    a3 = readSide("a3");
    b3 = readSide("b3");
    // Sums in 64 bits so that large sides cannot overflow.
    long long s1 = (long long)a2 + a3, s2 = (long long)b2 + b3;
    long long s3 = (long long)a2 + b3, s4 = (long long)b2 + a3;
    bool fit = (A >= s1 && B >= b2 && B >= b3) || (B >= s1 && A >= b2 && A >= b3) ||
               (A >= s2 && B >= a2 && B >= a3) || (B >= s2 && A >= a2 && A >= a3) ||
               (A >= s3 && B >= a3 && B >= b2) || (B >= s3 && A >= a3 && A >= b2) ||
               (A >= s4 && B >= a2 && B >= b3) || (B >= s4 && A >= a2 && A >= b3);
    printf(fit ? "YES" : "NO");
    return 0;
}
