// Alternating OR/XOR tree: a sequence of 2^n non-negative integers is reduced to one value by
// pairing neighbours with OR, then the results with XOR, alternating up to the root. After each
// of m point assignments the reduced value is printed.
// Input: n m (0 <= n <= 17), the 2^n values, then m queries "p b" (assign b to element p,
// 1 <= p <= 2^n). Output: the root after each query, one per line.
// A larger n, or a position outside 1..2^n, gets one line on stderr and exit status 2.
// Cost: O(2^n) to build, O(n) per query.
#include <cstdio>

int tree[262144];  // heap layout: node k has children 2k and 2k+1, root 1, leaves from 2^n

int main() {
    int n, m;
    if (scanf("%d %d", &n, &m) != 2) return 0;
    if (n < 0 || n > 17) {
        fprintf(stderr, "n = %d is outside 0..17\n", n);
        return 2;
    }
    int leaves = 1 << n;
    for (int i = 0; i < leaves; i++)
        if (scanf("%d", &tree[leaves + i]) != 1) break;

    // Level L holds nodes 2^(L-1) .. 2^L - 1; the parents of the leaves (level n) use OR.
    bool isOr = true;
    for (int L = n; L >= 1; L--) {
        for (int k = (1 << L) - 1; k >= (1 << (L - 1)); k--)
            tree[k] = isOr ? (tree[2 * k] | tree[2 * k + 1]) : (tree[2 * k] ^ tree[2 * k + 1]);
        isOr = !isOr;
    }

    for (int q = 0; q < m; q++) {
        int p, b;
        if (scanf("%d %d", &p, &b) != 2) break;
        if (p < 1 || p > leaves) {
            fprintf(stderr, "position %d is outside 1..%d\n", p, leaves);
            return 2;
        }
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
