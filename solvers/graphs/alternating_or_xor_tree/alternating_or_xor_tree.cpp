// Alternating OR/XOR tree: a sequence reduced by pairing with OR, then XOR, alternately, after each point assignment.
// Keywords: segment tree, bitwise OR, bitwise XOR, point update, reduction tree, Xenia and bit
// operations, OR then XOR, bitwise or and xor, point updates, query after each update.
// Input: two integers n m with 0 <= n <= 17 and 0 <= m <= 2147483647, the 2^n values, then m queries "p b" (assign b to element p), with 1 <= p <= 2^n and every value and b in 0..2147483647.
// Output: the reduced value after each query, one per line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Each query is answered as it is read, so the lines printed for the queries before a bad one stay on standard output.
// Method: a complete binary tree in an array (node k has children 2k and 2k+1); nodes at odd
// height above the leaves use OR, at even height XOR; an assignment recomputes one path.
// Cost: O(2^n) to build, O(n) per query.
#include <cstdio>
#include <cstdlib>

int tree[262144];  // heap layout: node k has children 2k and 2k+1, root 1, leaves from 2^n

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "alternating_or_xor_tree: %s\n", what);
    exit(2);
}

// Reads one value in 0..2147483647 (read wide, so that 4294967297 cannot wrap into range).
static int readValue(const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "alternating_or_xor_tree: expected %s\n", what);
        exit(2);
    }
    if (v < 0 || v > 2147483647) {
        fprintf(stderr, "alternating_or_xor_tree: %s = %lld is outside 0..2147483647\n", what, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    long long n, m;
    if (scanf("%lld %lld", &n, &m) != 2) refuse("expected two integers n m");
    if (n < 0 || n > 17) {
        fprintf(stderr, "alternating_or_xor_tree: n = %lld is outside 0..17\n", n);
        exit(2);
    }
    if (m < 0 || m > 2147483647) {
        fprintf(stderr, "alternating_or_xor_tree: m = %lld is outside 0..2147483647\n", m);
        exit(2);
    }
    int leaves = 1 << n;
    for (int i = 0; i < leaves; i++) tree[leaves + i] = readValue("a value");

    // Level L holds nodes 2^(L-1) .. 2^L - 1; the parents of the leaves (level n) use OR.
    bool isOr = true;
    for (int L = (int)n; L >= 1; L--) {
        for (int k = (1 << L) - 1; k >= (1 << (L - 1)); k--)
            tree[k] = isOr ? (tree[2 * k] | tree[2 * k + 1]) : (tree[2 * k] ^ tree[2 * k + 1]);
        isOr = !isOr;
    }

    for (long long q = 0; q < m; q++) {
        long long p;
        if (scanf("%lld", &p) != 1) refuse("expected m queries p b");
        if (p < 1 || p > leaves) {
            fprintf(stderr, "alternating_or_xor_tree: position %lld is outside 1..%d\n", p, leaves);
            exit(2);
        }
        int b = readValue("b");
        tree[leaves + p - 1] = b;
        isOr = true;
        for (int k = (leaves + p - 1) / 2; k >= 1; k /= 2) {
            tree[k] = isOr ? (tree[2 * k] | tree[2 * k + 1]) : (tree[2 * k] ^ tree[2 * k + 1]);
            isOr = !isOr;
        }
        printf("%d\n", tree[1]);
    }
    return 0;
}
