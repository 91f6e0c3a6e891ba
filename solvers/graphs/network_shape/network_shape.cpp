// Network shape: whether a connected network is a bus, a ring, a star or none of these, by node degrees.
// Keywords: network topology, bus, ring, star, path graph, cycle graph, node degree, bus ring star,
// graph shape, degrees of nodes, path cycle or star, degree sequence.
// Input: two integers n m with 1 <= n <= 100000 and 0 <= m <= 2147483647, then m edges "x y" with
// 1 <= x, y <= n that connect all n nodes.
// Output: "bus topology", "ring topology", "star topology" or "unknown topology", with no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a bus has two nodes of degree 1 and the rest of degree 2, a ring m = n >= 3 and every
// degree 2, a star one node of degree n - 1 above 2 and every other of degree 1.
// Cost: O(n + m).
#include <cstdio>
#include <cstdlib>

int n;
long long m;          // read wide, so that 4294967297 cannot wrap into range
long long t[100002];  // degree of each node 1..n; 64-bit, since m has no upper bound
int up[100002];       // union-find parent of each node, to check that the edges connect them all

// The representative of x's component, halving the path on the way.
static int root(int x) {
    while (up[x] != x) x = up[x] = up[up[x]];
    return x;
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "network_shape: %s\n", what);
    exit(2);
}

int main() {
    long long wideN;
    if (scanf("%lld%lld", &wideN, &m) != 2) refuse("expected two integers n m");
    if (wideN < 1 || wideN > 100000) {
        fprintf(stderr, "network_shape: n = %lld is outside 1..100000\n", wideN);
        exit(2);
    }
    if (m < 0 || m > 2147483647) {
        fprintf(stderr, "network_shape: m = %lld is outside 0..2147483647\n", m);
        exit(2);
    }
    n = (int)wideN;
    for (int v = 1; v <= n; v++) up[v] = v;
    int parts = n;  // connected components so far
    int high = 0;   // the last node seen with degree above 2, 0 when none
    for (long long i = 0; i < m; i++) {
        long long x, y;
        if (scanf("%lld%lld", &x, &y) != 2) refuse("expected m edges x y");
        if (x < 1 || x > n || y < 1 || y > n) {
            fprintf(stderr, "network_shape: edge %lld %lld has a node outside 1..%d\n", x, y, n);
            exit(2);
        }
        if (++t[x] > 2) high = (int)x;
        if (++t[y] > 2) high = (int)y;
        int rx = root((int)x), ry = root((int)y);
        if (rx != ry) {
            up[rx] = ry;
            parts--;
        }
    }
    // Degrees alone would call a path beside a separate ring a bus.
    if (parts > 1) refuse("the edges do not connect all n nodes");
    const char *shape;
    if (high) {
        // The centre's cables go one to each other node: a cable from the centre to itself also
        // leaves every other node with one cable, but makes no star.
        shape = t[high] == n - 1 ? "star topology" : "unknown topology";
        for (int v = 1; v <= n; v++)
            if (v != high && t[v] != 1) shape = "unknown topology";
    } else if (m == n) {
        // Every degree 2 on fewer than three nodes is a node's cable to itself or two parallel
        // cables, neither of them a ring.
        shape = n >= 3 ? "ring topology" : "unknown topology";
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
