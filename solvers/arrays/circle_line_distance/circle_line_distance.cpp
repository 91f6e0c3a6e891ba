// Circle line distance: the shorter of the two ways around a ring of n stations between two
// stations s and t.
// Keywords: circular metro line, ring, shortest distance, stations, both directions, circular
// subway, ring road, metro stations, shortest way around a circle, clockwise or counterclockwise.
// Input: n, 3 <= n <= 105, then the n distances c_1..c_n, each an integer in -2^31..2^31-1
// (c_i joins station i to i + 1, c_n joins n to 1), then "s t", 1 <= s, t <= n.
// Output: the shorter length with "%lld" ("0" when s = t), then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the upward way from the smaller station number and the way around the other side,
// summed in 64 bits.
// Cost: one pass over the n distances.
#include <cstdio>
#include <cstdlib>

int n;
int c[106];  // positions 1..n; capacity: n <= 105
int s, t;
long long A, B;  // sums of up to 105 32-bit distances, so 64-bit

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "circle_line_distance: %s\n", what);
    exit(2);
}

int main() {
    long long v, w;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the station count n");
    if (v < 3 || v > 105) {
        fprintf(stderr, "circle_line_distance: n = %lld is outside 3..105\n", v);
        exit(2);
    }
    n = (int)v;
    for (int i = 1; i <= n; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected n distances");
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "circle_line_distance: distance %lld is outside the 32-bit range\n", v);
            exit(2);
        }
        c[i] = (int)v;
    }
    if (scanf("%lld%lld", &v, &w) != 2) refuse("expected the stations s t");
    // Station numbers index the distances, so they must name stations of the ring.
    if (v < 1 || v > n || w < 1 || w > n) {
        fprintf(stderr, "circle_line_distance: stations %lld and %lld must both lie in 1..%d\n", v,
                w, n);
        exit(2);
    }
    s = (int)v;
    t = (int)w;
    if (s == t) {
        puts("0");
        return 0;
    }
    if (s > t) {
        int tmp = s;
        s = t;
        t = tmp;
    }
    for (int i = s; i <= t - 1; i++) A += c[i];
    for (int i = 1; i <= s - 1; i++) B += c[i];
    for (int i = t; i <= n; i++) B += c[i];
    printf("%lld\n", A <= B ? A : B);
    return 0;
}
