// Sparse graph builder: for each test, a simple graph on n vertices with exactly 2n + p edges in
// which every k vertices span at most 2k + p edges.
// Keywords: graph construction, sparse graph, edge list, p-interesting graph, simple undirected
// graph, 2n + p edges, graph with few edges per subset, build a graph.
// Input: t, 0 <= t <= 2147483647, then t tests, each two integers n p with 5 <= n <= 2147483647, p >= 0 and 2n + p <= n(n - 1)/2 (p at most 2147483647).
// Output: for each test in order, its 2n + p edges, each "k j\n" with k < j.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: pairs (k, j), k < j, taken column by column (j = 2, 3, ...; k = 1 .. j - 1) while fewer
// than 2j + p edges are printed: the first five vertices form a complete graph, every later
// vertex joins the first two, and the p extra edges come as early as the bound allows.
// Cost: O(n + p) per test; every test is read and checked before anything is printed.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

long long t;                          // read wide, so that 4294967297 cannot wrap into range
std::vector<long long> testN, testP;  // the tests, kept until all are read and checked

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "sparse_graph_builder: %s\n", what);
    exit(2);
}

int main() {
    if (scanf("%lld", &t) != 1) refuse("expected the number of tests t");
    if (t < 0 || t > INT_MAX) {
        fprintf(stderr, "sparse_graph_builder: t = %lld is outside 0..2147483647\n", t);
        exit(2);
    }
    // Tests are stored as they are read, so a large t followed by end of input allocates nothing.
    for (long long i = 0; i < t; i++) {
        long long n, p;
        if (scanf("%lld %lld", &n, &p) != 2) refuse("expected t tests of two integers n p");
        if (n < 5 || n > INT_MAX) {
            fprintf(stderr, "sparse_graph_builder: n = %lld is outside 5..2147483647\n", n);
            exit(2);
        }
        if (p < 0 || p > INT_MAX) {
            fprintf(stderr, "sparse_graph_builder: p = %lld is outside 0..2147483647\n", p);
            exit(2);
        }
        if (2 * n + p > n * (n - 1) / 2) {
            fprintf(stderr, "sparse_graph_builder: 2n + p = %lld exceeds n(n - 1)/2 = %lld\n",
                    2 * n + p, n * (n - 1) / 2);
            exit(2);
        }
        testN.push_back(n);
        testP.push_back(p);
    }

    for (size_t i = 0; i < testN.size(); i++) {
        long long n = testN[i], p = testP[i];
        long long printed = 0;
        for (long long j = 2; j <= n; j++)
            for (long long k = 1; k <= j - 1; k++) {
                if (printed >= 2 * j + p) break;  // the rest of the column is not taken either
                printf("%lld %lld\n", k, j);
                printed++;
            }
    }
    return 0;
}
