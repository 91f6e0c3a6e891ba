// Permutations made of neighbour swaps: for each pair n k, the k-th permutation in lexicographic
//   order of 1..n among those made only of fixed points and swaps of neighbours.
// Keywords: permutations, adjacent swaps, Fibonacci numbers, lexicographic rank, kth permutation,
// k-th permutation, lexicographic, fixed points and swaps, Fibonacci, involutions.
// Input: pairs n k until the end of input, 1 <= n <= 52 and 1 <= k <= T(n), the number of such
//   permutations of length n: T(0) = T(1) = 1, T(L) = T(L-1) + T(L-2).
// Output: for each pair the permutation, every value followed by a blank, then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// The answers for the pairs before a broken one stay on standard output.
// Method: those starting with a fixed point come first, so the rank picks the first step.
// Cost: O(n) per pair.
#include <cstdio>
#include <cstdlib>

long long fib[52];  // fib[L]: permutations of length L

// Prints the k-th permutation of the L positions after the first off ones.
void F(int L, long long k, int off) {
    if (L == 1) {
        printf("%d ", off + 1);
    } else if (L == 2) {
        if (k == 1)
            printf("%d %d ", off + 1, off + 2);
        else
            printf("%d %d ", off + 2, off + 1);
    } else if (k > fib[L - 1]) {
        printf("%d %d ", off + 2, off + 1);
        F(L - 2, k - fib[L - 1], off + 2);
    } else {
        printf("%d ", off + 1);
        F(L - 1, k, off + 1);
    }
}

int main() {
    fib[0] = fib[1] = 1;
    for (int i = 2; i < 52; i++) fib[i] = fib[i - 1] + fib[i - 2];
    long long n, k;  // n read wide, so that 4294967297 cannot wrap into range
    int got;
    while ((got = scanf("%lld", &n)) == 1) {
        if (scanf("%lld", &k) != 1) {
            fprintf(stderr, "swap_permutation_rank: expected the rank k after n = %lld\n", n);
            return 2;
        }
        if (n < 1 || n > 52) {
            fprintf(stderr, "swap_permutation_rank: n = %lld is outside 1..52\n", n);
            return 2;
        }
        long long T = n == 52 ? fib[51] + fib[50] : fib[n];  // the permutations of length n
        if (k < 1 || k > T) {
            fprintf(stderr, "swap_permutation_rank: k = %lld is outside 1..%lld for n = %lld\n", k,
                    T, n);
            return 2;
        }
        F((int)n, k, 0);
        printf("\n");
    }
    if (got != EOF) {  // something other than a number where n belongs
        fprintf(stderr, "swap_permutation_rank: expected a pair of integers n k\n");
        return 2;
    }
    return 0;
}
