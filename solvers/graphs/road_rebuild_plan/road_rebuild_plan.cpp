// Road rebuild plan: fewest road changes that turn n cities and n - 1 roads into a tree.
// Keywords: road network, spanning tree, connected components, cycles, union-find, disjoint sets,
// close and build roads, connect all cities, tree of roads, components, DSU, make the graph a tree.
// Input: an integer n, 1 <= n <= 1200, then n - 1 roads, each two city numbers a b with 1 <= a, b <= n.
// Output: the number t of changes with "%d\n", then t lines "%d %d %d %d\n": the closed road's two cities in their input order, then the built road's two cities, numbered from 1.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a disjoint-set forest with path compression; a road is closed when the forest rebuilt
// without it still has the same components; built roads join component roots in city order.
// Cost: the forest is rebuilt for every road, about n^2 = 1.4 million union-find operations.
#include <cstdio>
#include <cstdlib>

const int MAXN = 1200;

int n;
int roadA[MAXN], roadB[MAXN];      // endpoints of road j, 0-based, in input order
int parent[MAXN];                  // disjoint-set forest; an entry equal to its index is a root
int rootMark[MAXN];                // 1 when the city is the root of some city's set
int removed[MAXN];                 // 1 once road j is closed
int closedA[MAXN], closedB[MAXN];  // closed roads, in order
int builtA[MAXN], builtB[MAXN];    // built roads, in order
int closedCount, builtCount;

void unionInit(int *values, int count) {
    for (int i = 0; i < count; i++) values[i] = i;
}

// Root of index's set; every entry on the path is then pointed straight at the root.
int unionGet(int *values, int index) {
    int root = index;
    while (values[root] != root) root = values[root];
    while (values[index] != root) {
        int next = values[index];
        values[index] = root;
        index = next;
    }
    return root;
}

// Joins the sets of a and b, the root of a going under the root of b; 0 if already joined.
int unionConnect(int *values, int a, int b) {
    int ra = unionGet(values, a), rb = unionGet(values, b);
    if (ra == rb) return 0;
    values[ra] = rb;
    return 1;
}

// Marks the root of every city and returns the number of components.
int countComponents() {
    for (int p = 0; p < n; p++) rootMark[p] = 0;
    for (int p = 0; p < n; p++) rootMark[unionGet(parent, p)] = 1;
    int k = 0;
    for (int p = 0; p < n; p++) k += rootMark[p];
    return k;
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "road_rebuild_plan: %s\n", what);
    exit(2);
}

int main() {
    long long wideN;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wideN) != 1) refuse("expected an integer n");
    if (wideN < 1 || wideN > MAXN) {
        fprintf(stderr, "road_rebuild_plan: n = %lld is outside 1..%d\n", wideN, MAXN);
        exit(2);
    }
    n = (int)wideN;
    for (int j = 0; j < n - 1; j++) {
        long long a, b;
        if (scanf("%lld%lld", &a, &b) != 2) refuse("expected n - 1 roads of two city numbers");
        if (a < 1 || a > n || b < 1 || b > n) {
            fprintf(stderr, "road_rebuild_plan: road %d joins a city outside 1..%d\n", j + 1, n);
            exit(2);
        }
        roadA[j] = (int)a - 1;
        roadB[j] = (int)b - 1;
    }

    unionInit(parent, n);
    for (int j = 0; j < n - 1; j++) unionConnect(parent, roadA[j], roadB[j]);
    int K = countComponents();

    // Representatives are the roots in increasing city number; each joins the previous one.
    int previous = -1;
    for (int p = 0; p < n; p++) {
        if (!rootMark[p]) continue;
        if (previous >= 0) {
            builtA[builtCount] = previous;
            builtB[builtCount] = p;
            builtCount++;
        }
        previous = p;
    }

    for (int j = 0; j < n - 1; j++) {
        unionInit(parent, n);
        for (int i = 0; i < n - 1; i++)
            if (!removed[i] && i != j) unionConnect(parent, roadA[i], roadB[i]);
        if (countComponents() == K) {  // road j lies on a cycle of what is left
            removed[j] = 1;
            closedA[closedCount] = roadA[j];
            closedB[closedCount] = roadB[j];
            closedCount++;
        }
    }

    printf("%d\n", closedCount);
    for (int i = 0; i < closedCount; i++)
        printf("%d %d %d %d\n", closedA[i] + 1, closedB[i] + 1, builtA[i] + 1, builtB[i] + 1);
    return 0;
}
