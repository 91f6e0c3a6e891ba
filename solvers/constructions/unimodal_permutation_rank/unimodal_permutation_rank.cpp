// Unimodal permutation rank: the m-th permutation, in lexicographic order, among the permutations
// of 1..n that rise to n and then fall (built by placing 1, 2, ..., n each at the left or the right
// end of the free block; 2^(n-1) in all; they maximise the sum of the minima of all subarrays).
// Keywords: unimodal permutation, k-th permutation, lexicographic rank, mountain sequence, bitonic,
// increase then decrease, mountain permutation.
// Input: n m, 1 <= n <= 50, m a 64-bit integer, 1 <= m.
// Output: the values separated by single blanks, nothing after the last. When m exceeds 2^(n-1)
// there is no such permutation: nothing is printed, one line on standard error says so, and the
// exit status is 1.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: 1, 2, ..., n - 1 are placed in turn at the left or the right end of the free block: with
// k free places, the left end covers the first 2^(k-2) of the remaining ranks, so m chooses the
// side and drops by that count when it goes right; n fills the last place.
// Cost: O(n).
#include <cerrno>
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
    long long n;  // read wide, so that a number too long for 32 bits cannot wrap into range
    errno = 0;
    if (scanf("%lld %lld", &n, &m) != 2 || errno == ERANGE) {
        fprintf(stderr, "unimodal_permutation_rank: expected two integers n m, m within 64 bits\n");
        return 2;
    }
    if (n < 1 || n > 50) {
        fprintf(stderr, "unimodal_permutation_rank: n = %lld is outside 1..50\n", n);
        return 2;
    }
    if (m < 1) {
        fprintf(stderr, "unimodal_permutation_rank: m = %lld is below 1\n", m);
        return 2;
    }
    if (m > (1LL << (n - 1))) {  // beyond the last permutation
        fprintf(
            stderr,
            "unimodal_permutation_rank: m = %lld is beyond the last of the 2^%lld permutations\n",
            m, n - 1);
        return 1;
    }
    permutation((int)n, 0, (int)n - 1);
    return 0;
}
