// Portal reachability: whether cell t of a line of n cells is reached from cell 1 by one-way portals.
// Keywords: portals, teleport, reachability, directed graph, depth-first search, line of cells,
// teleports, reach cell t, one way portals, graph reachability, jump game.
// Input: a first line holding only "n t", with 1 <= n <= 2147483647 and 1 <= t <= n; then the
// n - 1 portal lengths a_1 .. a_(n-1), each 1 <= a_i <= n - i (cell i leads to cell i + a_i).
// Output: "YES" or "NO" on one line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the portals are adjacency lists of linked nodes, searched depth-first from cell 1 with
// an explicit stack; t counts as reached when some followed portal leads to it.
// Cost: O(n) time and memory; the search follows a single forward chain.
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <vector>

struct NODE {
    int vertex;
    NODE *next;
};

char line[100000];  // the first input line
NODE **nodes;       // header node of each vertex 0..n
int *visited;       // 1 once the search has reached the vertex
NODE **stack;       // the search's edge position at each depth

// Links a new edge to vertex value in front of the edge list of vertex index.
void add_edge(NODE **nodes, int index, int value) {
    NODE *e = (NODE *)malloc(sizeof(NODE));
    e->vertex = value;
    e->next = nodes[index]->next;
    nodes[index]->next = e;
}

// 1 when key is the target of an edge on some path from index. Depth-first in the same order as
// the recursive search, but with its own stack of edge positions (one per depth, at most n + 1),
// so a chain of any length cannot overflow the call stack.
int dfs(NODE **nodes, int index, int key, int *visited, NODE **stack) {
    int depth = 0;
    visited[index] = 1;
    stack[0] = nodes[index]->next;
    while (depth >= 0) {
        NODE *e = stack[depth];
        if (e == NULL) {  // this vertex's list is done: back to the caller's next edge
            depth--;
            continue;
        }
        stack[depth] = e->next;
        if (e->vertex == key) return 1;
        if (!visited[e->vertex]) {
            visited[e->vertex] = 1;
            stack[++depth] = nodes[e->vertex]->next;
        }
    }
    return 0;
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "portal_reachability: %s\n", what);
    exit(2);
}

int main() {
    long long n, t;  // read wide, so that 4294967297 cannot wrap into range
    int used = 0;    // characters of the first line taken by n, t and the blanks after them
    if (fgets(line, sizeof line, stdin) == NULL ||
        sscanf(line, "%lld %lld %n", &n, &t, &used) != 2 || line[used] != '\0')
        refuse("expected a first line with two integers n t");
    if (n < 1 || n > INT_MAX) {
        fprintf(stderr, "portal_reachability: n = %lld is outside 1..2147483647\n", n);
        exit(2);
    }
    if (t < 1 || t > n) {
        fprintf(stderr, "portal_reachability: t = %lld is outside 1..n\n", t);
        exit(2);
    }
    // The portals are read before any table is sized from n, so a huge n with no portals behind
    // it allocates nothing.
    std::vector<int> target;  // target[k - 1]: the cell that cell k's portal leads to
    long long a;
    for (long long k = 1; scanf("%lld ", &a) == 1; k++) {
        if (k > n - 1) refuse("more than n - 1 portals");
        if (a < 1 || a > n - k) {
            fprintf(stderr, "portal_reachability: a_%lld = %lld is outside 1..n - %lld\n", k, a, k);
            exit(2);
        }
        target.push_back((int)(k + a));
    }
    if ((long long)target.size() < n - 1) refuse("fewer than n - 1 portals");

    nodes = (NODE **)malloc(((size_t)n + 1) * sizeof(NODE *));
    visited = (int *)calloc((size_t)n + 1, sizeof(int));
    stack = (NODE **)malloc(((size_t)n + 1) * sizeof(NODE *));
    if (nodes == NULL || visited == NULL || stack == NULL) refuse("no memory for the cells");
    for (long long v = 0; v <= n; v++) {
        nodes[v] = (NODE *)malloc(sizeof(NODE));
        nodes[v]->vertex = (int)v;
        nodes[v]->next = NULL;
    }
    for (long long k = 1; k <= n - 1; k++) add_edge(nodes, (int)k, target[k - 1]);
    puts(dfs(nodes, 1, (int)t, visited, stack) ? "YES" : "NO");
    return 0;
}
