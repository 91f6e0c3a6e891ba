// Cube vertices on a common face: two different vertices of the unit cube (coordinates 0 or 1)
// share a face when they differ in at most two coordinates. Input: x y z of each vertex.
// Output: "YES" or "NO", no newline. Cost: constant.
#include <cstdio>

int p[3], q[3];

int main() {
    for (int i = 0; i < 3; i++)
        if (scanf("%d", &p[i]) != 1) return 0;
    for (int i = 0; i < 3; i++)
        if (scanf("%d", &q[i]) != 1) return 0;
    int differ = 0;
    for (int i = 0; i < 3; i++)
        if (p[i] != q[i]) differ++;
    printf(differ > 2 ? "NO" : "YES");
    return 0;
}
