// Next round count: how many participants advance, given the scores in non-increasing order
// and a cut-off place k; a participant advances with a positive score at least the k-th.
// Keywords: contest, ranking, cut-off place, qualifiers, scores, ties, next round, advance, k-th
// place, cut-off, participants, positive score.
// Input: "n k", 1 <= k <= n <= 2^31-1, then n scores, each 0 <= s <= 2^31-1, in
// non-increasing order.
// Output: the count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the scores are kept as read; every score that is positive and at least the k-th one is
// counted.
// Cost: one pass; memory for the n scores.
#include <cstdio>
#include <cstdlib>
#include <vector>

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "next_round_count: %s\n", what);
    exit(2);
}

int main() {
    long long n, k;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &n, &k) != 2) refuse("expected two integers n k");
    if (n < 1 || n > 2147483647LL || k < 1 || k > n) {
        fprintf(stderr, "next_round_count: n = %lld, k = %lld: need 1 <= k <= n <= 2^31-1\n", n, k);
        exit(2);
    }
    // s[i - 1] holds the score s_i; the table grows with the scores actually read, so that a
    // large n followed by end of input is refused without first allocating for n.
    std::vector<int> s;
    for (long long i = 0; i < n; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) refuse("expected n scores");
        if (v < 0 || v > 2147483647LL) {
            fprintf(stderr, "next_round_count: score %lld is outside 0..2^31-1\n", v);
            exit(2);
        }
        if (i > 0 && v > s.back()) refuse("the scores are not in non-increasing order");
        s.push_back((int)v);
    }
    int count = 0;
    for (long long i = 0; i < n; i++)
        if (s[i] >= s[k - 1] && s[i] > 0) count++;
    printf("%d", count);
    return 0;
}
