// Repaint ring count: how many squares of a chessboard are painted exactly x times when black
//   squares are repainted each minute while their four diagonal neighbours were painted the minute
//   before.
// Keywords: chessboard, repainting, rings, diagonal neighbours, black squares, layers, repainting a
// chessboard, painted x times, squares repainted, layers of the board.
// Input: n m, the board's sides, then x; each an integer 0..4294967295. The top-left square is
//   black, and a square k rings deep is painted k + 1 times (an empty board or x = 0 gives 0).
// Output: the number of squares painted exactly x times, the black squares on the border of the
//   rectangle left after removing x - 1 rings, with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the squares painted exactly x times are the black squares on the border of the rectangle
// left after x - 1 rings are removed, each ring taking 2 from both sides; those on its top and
// bottom rows and on its side columns are counted by formula from the two sides' lengths and
// parities, in 64 bits.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

unsigned n, m, x;

// Reads one value wide (so that "-1" or 4294967297 cannot wrap into range) and refuses it outside
// 0..4294967295.
static unsigned readValue(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "repaint_ring_count: expected three integers n m x\n");
        exit(2);
    }
    if (v < 0 || v > 4294967295LL) {
        fprintf(stderr, "repaint_ring_count: %s = %lld is outside 0..4294967295\n", name, v);
        exit(2);
    }
    return (unsigned)v;
}

int main() {
    n = readValue("n");
    m = readValue("m");
    x = readValue("x");
    // 64-bit so that 2(x - 1) and a + 1 cannot wrap for any 32-bit input.
    unsigned long long a = n > m ? n : m, b = n < m ? n : m;
    unsigned long long d = 2 * ((unsigned long long)x - 1);
    if (x == 0 || d >= a || d >= b) {  // no black square is painted 0 times
        printf("0\n");
        return 0;
    }
    a -= d;
    b -= d;
    // Top and bottom rows; the bottom row starts white when b is even.
    unsigned long long h;
    if (b <= 1)
        h = (a + 1) / 2;
    else
        h = 2 * ((a + 1) / 2) - (a % 2 == 1 && b % 2 == 0 ? 1 : 0);
    // Left and right columns without corners; the right one starts white when a is even.
    unsigned long long v = 0;
    if (b >= 2) v = 2 * ((b - 2) / 2) + (b % 2 == 1 && a % 2 == 0 ? 1 : 0);
    printf("%llu\n", h + v);
    return 0;
}
