// Axis polyline segments: the least number of axis-parallel segments of a polyline through three
// distinct points that does not cross or touch itself (1, 2 or 3).
// Keywords: polyline, axis-parallel segments, three points, rectilinear path, fewest segments,
// horizontal and vertical segments, minimum segments.
// Input: six integers "x1 y1 x2 y2 x3 y3", each within 32 bits (-2^31..2^31-1); the three points
// are distinct.
// Output: one character '1', '2' or '3', no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one segment when all three points share an x or a y; two when two points share a
// coordinate and the third's other coordinate is not strictly between theirs, so it joins the
// nearer one by a single turn; three otherwise.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int m[25];  // row 0 (entries 0..2): x of points 0..2; row 1 (entries 5..7): their y

// The three entries of row a are equal: the points share one vertical or horizontal line.
bool iguales(int a) {
    return m[a * 5] == m[a * 5 + 1] && m[a * 5 + 1] == m[a * 5 + 2];
}
int min(int a, int b) {
    return a < b ? a : b;
}
int max(int a, int b) {
    return a > b ? a : b;
}
// v lies strictly between p and q.
bool into(int v, int p, int q) {
    return min(p, q) < v && v < max(p, q);
}

// Points b and c share their row-a coordinate and e's other coordinate is not strictly between
// theirs: e joins the nearer of b and c by one segment, and the line through b and c finishes.
bool ret(int a, int b, int c, int e) {
    int o = (1 - a) * 5;
    return m[a * 5 + b] == m[a * 5 + c] && !into(m[o + e], m[o + b], m[o + c]);
}

bool cap(int a) {
    return ret(a, 0, 1, 2) || ret(a, 1, 2, 0) || ret(a, 2, 0, 1);
}

// Reads one coordinate into a 64-bit value and refuses it outside 32 bits.
static int readCoordinate() {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "axis_polyline_segments: expected six integers x1 y1 x2 y2 x3 y3\n");
        exit(2);
    }
    if (v < -2147483648LL || v > 2147483647LL) {
        fprintf(stderr, "axis_polyline_segments: coordinate %lld is outside -2^31..2^31-1\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    for (int i = 0; i < 3; i++) {
        m[i] = readCoordinate();
        m[5 + i] = readCoordinate();
    }
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < i; j++)
            if (m[i] == m[j] && m[5 + i] == m[5 + j]) {
                fprintf(stderr, "axis_polyline_segments: points %d and %d are the same\n", j + 1,
                        i + 1);
                return 2;
            }
    if (iguales(0) || iguales(1))
        putchar('1');
    else if (cap(0) || cap(1))
        putchar('2');
    else
        putchar('3');
    return 0;
}
