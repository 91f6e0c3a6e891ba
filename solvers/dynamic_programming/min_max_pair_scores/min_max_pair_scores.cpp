// Scores from two counts: n and m objects of two colours are laid in a row by two players in turn,
// the first scoring equal neighbours and the second different ones; under best play the scores
// are max(n, m) - 1 and min(n, m). Input: "n m". Output: "first second" and a newline.
// Cost: constant.
#include <cstdio>

int n, m;

int main() {
    if (scanf("%d%d", &n, &m) != 2) return 0;
    int s = n < m ? n : m;
    printf("%lld %d\n", (long long)n + m - s - 1, s);  // 64-bit: n + m may pass 2^31
    return 0;
}
