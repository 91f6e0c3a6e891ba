// Distinct difference permutation: a permutation of 1..n whose neighbouring elements differ by
// exactly k distinct absolute values.
// Keywords: permutation, distinct differences, zigzag, adjacent differences, construct a sequence,
// k distinct differences, absolute differences.
// Input: n k, 1 <= k < n <= 100000.
// Output: the n numbers, each followed by a blank, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: zigzag between the smallest and largest unused numbers for k elements, then run through
// the rest in steps of 1, continuing the last direction.
// Cost: O(n).
#include <cstdio>

int mark[100001];  // 1 once a number is printed

int main() {
    long long n, k;  // read wide, so that a number too long for 32 bits cannot wrap into range
    if (scanf("%lld %lld", &n, &k) != 2) {
        fprintf(stderr, "distinct_difference_permutation: expected two integers n k\n");
        return 2;
    }
    if (n < 2 || n > 100000 || k < 1 || k >= n) {
        fprintf(
            stderr,
            "distinct_difference_permutation: n = %lld, k = %lld is outside 1 <= k < n <= 100000\n",
            n, k);
        return 2;
    }
    int lo = 1, hi = (int)n;
    for (int c = 0; c < k; c++) {
        if (c % 2 == 0) {
            printf("%d ", lo);
            mark[lo++] = 1;
        } else {
            printf("%d ", hi);
            mark[hi--] = 1;
        }
    }
    if (k % 2 == 1) {  // the zigzag ended on the low side: continue upwards
        for (int v = 1; v <= n; v++)
            if (!mark[v]) printf("%d ", v);
    } else {
        for (int v = n; v >= 1; v--)
            if (!mark[v]) printf("%d ", v);
    }
    return 0;
}
