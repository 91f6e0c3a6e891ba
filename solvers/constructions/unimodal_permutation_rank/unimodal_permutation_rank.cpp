// Unimodal permutation rank: the m-th permutation (lexicographic) of 1..n (n <= 50) among those
// built by placing 1, 2, ..., n each at the left or the right end of the free block: the ones
// that rise to n and then fall, 2^(n-1) in all. Input: "n m". Output: the values separated by
// single blanks, nothing after the last; exit status 1 and no output when m exceeds 2^(n-1).
// Cost: O(n).
#include <cstdio>

int p[50];    // the permutation
long long m;  // rank, 1-based

// Places e = n + l - r into the free block l..r: the left end first takes the lower half of ranks.
void permutation(int n, int l, int r) {
    for (int e = 1; e <= n - 1; e++) {
        int k = r - l + 1;
        long long half = 1LL << (k - 2);  // permutations of the rest with e at one end
        if (m <= half) {
            p[l++] = e;
        } else {
            m -= half;
            p[r--] = e;
        }
    }
    p[l] = n;
    for (int i = 0; i < n; i++) printf(i + 1 < n ? "%d%c" : "%d", p[i], ' ');
}

int main() {
    int n;
    if (scanf("%d %lld", &n, &m) != 2) return 0;
    if (n < 1 || n > 50) {
        fprintf(stderr, "n = %d is outside 1..50\n", n);
        return 2;
    }
    if (m > (1LL << (n - 1))) return 1;  // beyond the last permutation
    permutation(n, 0, n - 1);
    return 0;
}
