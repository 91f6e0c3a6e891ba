// Hungry sequence: n strictly increasing positive integers in which no later element is divisible
// by an earlier one.
// Keywords: no divisible pairs, increasing sequence, divisibility-free, consecutive integers, no
// element divides another, divisibility free sequence.
// Input: one integer n, 1 <= n <= 100000.
// Output: the values, each followed by a blank, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: n + 1, n + 2, ..., 2n, since any proper multiple is at least 2(n + 1).
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int main() {
    long long n;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n) != 1) {
        fprintf(stderr, "hungry_sequence: expected one integer n\n");
        return 2;
    }
    if (n < 1 || n > 100000) {
        fprintf(stderr, "hungry_sequence: n = %lld is outside 1..100000\n", n);
        return 2;
    }
    long long *seq = (long long *)malloc((size_t)n * sizeof(long long));
    if (seq == NULL) {
        fprintf(stderr, "hungry_sequence: no memory for %lld values\n", n);
        return 2;
    }
    seq[0] = n + 1;
    for (int i = 1; i < n; i++) seq[i] = seq[i - 1] + 1;  // never a multiple: every value is >= 2
    for (int i = 0; i < n; i++) printf("%lld ", seq[i]);
    free(seq);
    return 0;
}
