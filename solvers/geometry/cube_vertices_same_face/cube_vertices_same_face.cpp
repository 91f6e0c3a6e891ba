// Cube vertices on a common face: whether two different vertices of the unit cube lie on a common
// face, which they do when they differ in at most two coordinates.
// Keywords: unit cube, vertices, common face, fly on a cube, opposite corners, cube corners, same
// face, two vertices.
// Input: six integers, x y z of the first vertex, then of the second, each 0 or 1; the two
// vertices differ.
// Output: "YES" or "NO", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the coordinates in which the two vertices differ are counted; at most two means a common
// face.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int p[3], q[3];

// Reads one coordinate into a 64-bit value and refuses it unless it is 0 or 1.
static int readCoordinate() {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "cube_vertices_same_face: expected six coordinates, 0 or 1\n");
        exit(2);
    }
    if (v != 0 && v != 1) {
        fprintf(stderr, "cube_vertices_same_face: coordinate %lld is neither 0 nor 1\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    for (int i = 0; i < 3; i++) p[i] = readCoordinate();
    for (int i = 0; i < 3; i++) q[i] = readCoordinate();
    int differ = 0;
    for (int i = 0; i < 3; i++)
        if (p[i] != q[i]) differ++;
    if (differ == 0) {
        fprintf(stderr, "cube_vertices_same_face: the two vertices are the same\n");
        return 2;
    }
    printf(differ > 2 ? "NO" : "YES");
    return 0;
}
