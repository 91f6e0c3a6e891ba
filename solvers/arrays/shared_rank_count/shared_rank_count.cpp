// Shared rank count: ranks n teams by score (higher first), then penalty (smaller first), and
// prints how many teams have exactly the result of the team at place k.
// Input: "n k" (1 <= k <= n), then n results "score penalty". Output: the count, no newline.
// Cost: quadratic exchange sort, about n^2 / 2 comparisons; 2n ints of memory.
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
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++)
            if (r[i].score < r[j].score ||
                (r[i].score == r[j].score && r[j].penalty < r[i].penalty)) {
                Result t = r[i];
                r[i] = r[j];
                r[j] = t;
            }
    int count = 0;
    for (int i = 0; i < n; i++)
        if (r[i].score == r[k - 1].score && r[i].penalty == r[k - 1].penalty) count++;
    printf("%d", count);
    return 0;
}
