// Portal reachability: cells 1..n in a line, each cell i < n with a one-way portal to i + a_i;
// says whether cell t is reached from cell 1. The portals are adjacency lists of linked nodes,
// searched depth-first from cell 1.
// Input: first line "n t"; then a_1, a_2, ... until the input ends. Output: "YES" or "NO" on one line.
// Cost: O(n); the search follows a single forward chain, recursion depth at most n.
#include <cstdio>
#include <cstdlib>

struct NODE {
    int vertex;
    NODE *next;
};

char line[100000];  // the first input line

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

int main() {
    int n, t;
    if (fgets(line, sizeof line, stdin) == NULL || sscanf(line, "%d %d", &n, &t) != 2) return 0;
    if (n < 1) {
        fprintf(stderr, "n = %d has no cell 1\n", n);
        return 2;
    }
    NODE **nodes = (NODE **)malloc(((size_t)n + 1) * sizeof(NODE *));
    int *visited = (int *)calloc((size_t)n + 1, sizeof(int));
    NODE **stack = (NODE **)malloc(((size_t)n + 1) * sizeof(NODE *));
    if (nodes == NULL || visited == NULL || stack == NULL) {
        fprintf(stderr, "no memory for %d cells\n", n);
        return 2;
    }
    for (int v = 0; v <= n; v++) {
        nodes[v] = (NODE *)malloc(sizeof(NODE));
        nodes[v]->vertex = v;
        nodes[v]->next = NULL;
    }
    int a;
    for (long long k = 1; scanf("%d ", &a) == 1; k++) {
        long long target = k + a;
        if (k > n || target < 0 || target > n) {
            fprintf(stderr, "portal %lld -> %lld leaves cells 1..%d\n", k, target, n);
            return 2;
        }
        add_edge(nodes, (int)k, (int)target);
    }
    puts(dfs(nodes, 1, t, visited, stack) ? "YES" : "NO");
    return 0;
}
