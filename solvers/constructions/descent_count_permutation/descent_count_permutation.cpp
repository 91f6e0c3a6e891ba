// Descent count permutation: a permutation of 1..n with exactly k descents, positions where a value
// is greater than the next.
// Keywords: permutation, descents, inversions, decreasing run, arrangement, permutation with k
// descents, decreasing pairs, Eulerian numbers.
// Input: one or more pairs "n k" until the end of the input, each with 1 <= n <= 100000 and
// 0 <= k < n.
// Output: for each pair, the n values on one line separated by blanks, ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// The answers for the pairs before a broken one stay on standard output.
// Method: the run 1 .. n - k - 1 followed by n, n - 1, .., n - k.
// Cost: O(n) per pair.
#include <cstdio>
#include <cstdlib>

// True when only white space is left before the end of the input.
static bool atEnd() {
    int c;
    while ((c = getchar()) == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' ||
           c == '\f') {}
    if (c == EOF) return true;
    ungetc(c, stdin);
    return false;
}

int main() {
    for (int pairs = 0; !(pairs > 0 && atEnd()); pairs++) {
        long long N, K;  // read wide, so that 4294967297 cannot wrap into range
        if (scanf("%lld", &N) != 1 || scanf("%lld", &K) != 1) {
            fprintf(stderr, "descent_count_permutation: expected two integers n k\n");
            exit(2);
        }
        if (N < 1 || N > 100000) {
            fprintf(stderr, "descent_count_permutation: n = %lld is outside 1..100000\n", N);
            exit(2);
        }
        if (K < 0 || K >= N) {
            fprintf(stderr, "descent_count_permutation: k = %lld is outside 0..%lld\n", K, N - 1);
            exit(2);
        }
        int n = (int)N, k = (int)K;
        int cur = n;  // next value of the decreasing run
        for (int i = 1; i <= n - 1; i++) {
            if (k > 0 && k >= n - i)
                printf("%d ", cur--);
            else
                printf("%d ", i);
        }
        printf("%d\n", k > 0 ? cur : n);
    }
    return 0;
}
