// Network shape: classifies a connected undirected graph of n nodes (n <= 100000) and m edges by
// node degrees alone as a bus (path), ring (cycle), star (one centre joined to all others) or none.
// Input: "n m", then m edges "x y". Output: "bus topology", "ring topology", "star topology" or
// "unknown topology", with no newline. Cost: O(n + m).
#include <cstdio>

int n, m;
int t[100002];  // degree of each node 1..n

int main() {
    if (scanf("%d%d", &n, &m) != 2) return 0;
    if (n < 0 || n > 100000) {
        fprintf(stderr, "n = %d is outside 0..100000\n", n);
        return 2;
    }
    int high = 0;  // the last node seen with degree above 2, 0 when none
    for (int i = 0; i < m; i++) {
        int x, y;
        if (scanf("%d%d", &x, &y) != 2) break;
        if (x < 1 || x > n || y < 1 || y > n) {
            fprintf(stderr, "edge %d %d has a node outside 1..%d\n", x, y, n);
            return 2;
        }
        if (++t[x] > 2) high = x;
        if (++t[y] > 2) high = y;
    }
    const char *shape;
    if (high) {
        shape = "star topology";
        for (int v = 1; v <= n; v++)
            if (v != high && t[v] != 1) shape = "unknown topology";
    } else if (m == n) {
        shape = "ring topology";
        for (int v = 1; v <= n; v++)
            if (t[v] != 2) shape = "unknown topology";
    } else {
        int ones = 0, twos = 0;
        for (int v = 1; v <= n; v++) {
            if (t[v] == 1) ones++;
            if (t[v] == 2) twos++;
        }
        shape = (ones == 2 && twos == n - 2) ? "bus topology" : "unknown topology";
    }
    printf("%s", shape);
    return 0;
}
