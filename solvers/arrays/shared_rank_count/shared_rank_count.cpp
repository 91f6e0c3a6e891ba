// Shared rank count: how many teams have exactly the result of the team at place k, ranking
// by score (higher first), then by penalty (smaller first).
// Keywords: ranking, standings, ties, shared place, score and penalty, teams, contest standings,
// teams sharing a place, same result, k-th place.
// Input: "n k", 1 <= k <= n <= 2^31-1, then n results "score penalty", each an integer in
// -2^31..2^31-1.
// Output: the count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the results sorted by score, higher first, then by penalty, smaller first; the results
// equal in both fields to the one at place k are counted.
// Cost: one sort, O(n log n); memory for the n results.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

struct Result {
    int score, penalty;
};

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "shared_rank_count: %s\n", what);
    exit(2);
}

// Reads one 32-bit field wide, so that 4294967297 cannot wrap into range.
static int readInt(const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) refuse(what);
    if (v < -2147483648LL || v > 2147483647LL) {
        fprintf(stderr, "shared_rank_count: %lld is outside the 32-bit range\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    long long n, k;
    if (scanf("%lld%lld", &n, &k) != 2) refuse("expected two integers n k");
    if (n < 1 || n > 2147483647LL || k < 1 || k > n) {
        fprintf(stderr, "shared_rank_count: n = %lld, k = %lld: need 1 <= k <= n <= 2^31-1\n", n,
                k);
        exit(2);
    }
    // The table grows with the results actually read, so that a large n followed by end of
    // input is refused without first allocating for n.
    std::vector<Result> r;
    for (long long i = 0; i < n; i++) {
        Result t;
        t.score = readInt("expected n results \"score penalty\"");
        t.penalty = readInt("expected n results \"score penalty\"");
        r.push_back(t);
    }
    // Ranking order: higher score first, then smaller penalty. Results that tie are equal in both
    // fields, so any sort gives the same table; a library sort avoids n^2 time for large n.
    std::sort(r.begin(), r.end(), [](const Result &a, const Result &b) {
        return a.score > b.score || (a.score == b.score && a.penalty < b.penalty);
    });
    int count = 0;
    for (long long i = 0; i < n; i++)
        if (r[i].score == r[k - 1].score && r[i].penalty == r[k - 1].penalty) count++;
    printf("%d", count);
    return 0;
}
