// Road rebuild plan: reads n cities (1 <= n <= 1200) and n - 1 two-way roads, and plans the
// fewest changes that make the network a tree, each change closing a road that lies on a cycle
// and building one that joins two components. Prints the number t of changes with "%d\n", then
// t lines "closed-a closed-b built-a built-b", cities numbered from 1.
// Cost: the forest is rebuilt for every road, about n^2 = 1.4 million union-find operations.
#include <cstdio>

const int MAXN = 1200;

int n;
int roadA[MAXN], roadB[MAXN];        // endpoints of road j, 0-based, in input order
int parent[MAXN];                    // disjoint-set forest; an entry equal to its index is a root
int rootMark[MAXN];                  // 1 when the city is the root of some city's set
int removed[MAXN];                   // 1 once road j is closed
int closedA[MAXN], closedB[MAXN];    // closed roads, in order
int builtA[MAXN], builtB[MAXN];      // built roads, in order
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

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n > MAXN) {
        fprintf(stderr, "n = %d is beyond the capacity of %d cities\n", n, MAXN);
        return 2;
    }
    for (int j = 0; j < n - 1; j++) {
        int a, b;
        if (scanf("%d%d", &a, &b) != 2) return 0;
        if (a < 1 || a > n || b < 1 || b > n) {
            fprintf(stderr, "road %d joins a city outside 1..%d\n", j + 1, n);
            return 2;
        }
        roadA[j] = a - 1;
        roadB[j] = b - 1;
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
