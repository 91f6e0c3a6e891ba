// Half product: how many 2x1 tiles fit without overlap on an M x N board, floor(M*N/2).
// Keywords: domino tiling, dominoes on a board, 2x1 tiles, chessboard, board cover, how many
// dominoes fit, maximum dominoes, floor of m*n/2.
// Input: two integers M N, 1 <= M <= N <= 16.
// Output: the number of tiles with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the product halved, rounded down.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int M, N;  // the instance, as read

// Reads one integer of the instance; refuses it when missing, unreadable or outside lo..hi. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "half_product: expected two integers M N\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "half_product: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    M = readInt("M", 1, 16);
    N = readInt("N", M, 16);  // M <= N
    printf("%d", M * N / 2);
    return 0;
}
