// Divisor triple groups: splits n numbers from 1..7 into triples a < b < c with a | b and b | c,
// or prints -1.
// Keywords: divisibility, groups of three, triples, partition, divisor chains, a divides b divides
// c, numbers 1..7.
// Input: n, a multiple of 3 with 3 <= n <= 2^31-1, then the n numbers, each in 1..7.
// Output: "-1" with no newline, or one triple per line, each ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: only (1,2,4), (1,2,6) and (1,3,6) exist, so counts of each value decide the split.
// Cost: O(n) time; the numbers are stored as they are read.
#include <cstdio>
#include <cstdlib>
#include <vector>

int main() {
    long long N;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &N) != 1) {
        fprintf(stderr, "divisor_triple_groups: expected the count n\n");
        return 2;
    }
    if (N < 3 || N > 2147483647LL || N % 3 != 0) {
        fprintf(stderr, "divisor_triple_groups: n = %lld is not a multiple of 3 in 3..2147483647\n",
                N);
        return 2;
    }
    int n = (int)N;
    // Grown as numbers arrive, so that a huge n followed by end of input allocates nothing big.
    std::vector<int> num;
    int c1 = 0, c2 = 0, c3 = 0, c4 = 0, c6 = 0;
    bool bad = false;  // a 5 or a 7 fits in no triple
    // Every number is read, even after a 5 or a 7, so that the whole input is known to be valid.
    for (int i = 0; i < n; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) {
            fprintf(stderr, "divisor_triple_groups: expected %d numbers\n", n);
            return 2;
        }
        if (v < 1 || v > 7) {
            fprintf(stderr, "divisor_triple_groups: number %lld is outside 1..7\n", v);
            return 2;
        }
        num.push_back((int)v);
        switch (num[i]) {
            case 1:
                c1++;
                break;
            case 2:
                c2++;
                break;
            case 3:
                c3++;
                break;
            case 4:
                c4++;
                break;
            case 6:
                c6++;
                break;
            case 5:
            case 7:
                bad = true;
                break;
        }
    }
    int s = n / 3;
    if (bad || c1 != s || c2 + c3 != s || c4 + c6 != s || c3 > c6) {
        printf("-1");
        return 0;
    }
    if (c2 == 0) {
        for (int i = 0; i < s; i++) puts("1 3 6");
    } else if (c3 == 0) {
        for (int i = 0; i < c4; i++) puts("1 2 4");
        for (int i = 0; i < c6; i++) puts("1 2 6");
    } else if (c4 == 0) {
        for (int i = 0; i < c2; i++) puts("1 2 6");
        for (int i = 0; i < c3; i++) puts("1 3 6");
    } else {
        for (int i = 0; i < c3; i++) puts("1 3 6");
        for (int i = 0; i < c4; i++) puts("1 2 4");
        for (int i = 0; i < c6 - c3; i++) puts("1 2 6");
    }
    return 0;
}
