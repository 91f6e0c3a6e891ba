// Shared rank count: ranks n teams by score (higher first), then penalty (smaller first), and
// prints how many teams have exactly the result of the team at place k.
// Input: "n k" (1 <= k <= n), then n results "score penalty". Output: the count, no newline.
// Cost: one sort, O(n log n); 2n ints of memory.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

struct Result {
    int score, penalty;
};

int main() {
    int n, k;
    if (scanf("%d%d", &n, &k) != 2) return 0;
    if (n < 1 || k < 1 || k > n) {
        fprintf(stderr, "n = %d, k = %d: place k must lie in 1..n\n", n, k);
        return 2;
    }
    Result *r = (Result *)calloc(n, sizeof(Result));
    if (r == nullptr) {
        fprintf(stderr, "no memory for %d results\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++) {
        scanf("%d", &r[i].score);
        scanf("%d", &r[i].penalty);
    }
    // Ranking order: higher score first, then smaller penalty. Results that tie are equal in both
    // fields, so any sort gives the same table; a library sort avoids n^2 time for large n.
    std::sort(r, r + n, [](const Result &a, const Result &b) {
        return a.score > b.score || (a.score == b.score && a.penalty < b.penalty);
    });
    int count = 0;
    for (int i = 0; i < n; i++)
        if (r[i].score == r[k - 1].score && r[i].penalty == r[k - 1].penalty) count++;
    printf("%d", count);
    return 0;
}
