// Permutations made of neighbour swaps: for each pair "n k" until the input ends, prints the k-th
// permutation (lexicographic) of 1..n made only of fixed points and swaps of neighbours; there are
// T(L) = T(L-1) + T(L-2) of length L, those starting with a fixed point first.
// Input: pairs "n k", 1 <= n <= 52. Output: each permutation, every value followed by a blank,
// then a newline. Cost: O(n) per pair.
#include <cstdio>

long long fib[52];  // fib[L]: permutations of length L

// Prints the k-th permutation of the L positions after the first off ones.
void F(int L, long long k, int off) {
    if (L == 1) {
        printf("%d ", off + 1);
    } else if (L == 2) {
        if (k == 1) printf("%d %d ", off + 1, off + 2);
        else printf("%d %d ", off + 2, off + 1);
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
    int n;
    long long k;
    while (scanf("%d %lld", &n, &k) == 2) {
        if (n < 1 || n > 52) {
            fprintf(stderr, "n = %d is outside 1..52\n", n);
            return 2;
        }
        F(n, k, 0);
        printf("\n");
    }
    return 0;
}
