// Scores from two counts: the scores under best play when two players lay n and m objects of two
//   colours in a row in turn, the first scoring equal neighbours and the second different ones.
// Keywords: cubes in a row, colours, neighbouring pairs, game scores, best play, cubes in a line,
// two players, same colour pairs, different colour pairs.
// Input: two integers n m, each 1..2147483647.
// Output: the first score max(n, m) - 1 and the second min(n, m), as "first second" and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the closed form: the first player scores max(n, m) - 1 and the second min(n, m), in 64
// bits since n + m may pass 2^31.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int n, m;

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside 1..2^31-1.
static int readCount(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "min_max_pair_scores: expected two integers n m\n");
        exit(2);
    }
    if (v < 1 || v > 2147483647) {
        fprintf(stderr, "min_max_pair_scores: %s = %lld is outside 1..2147483647\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readCount("n");
    m = readCount("m");
    int s = n < m ? n : m;
    printf("%lld %d\n", (long long)n + m - s - 1, s);  // 64-bit: n + m may pass 2^31
    return 0;
}
