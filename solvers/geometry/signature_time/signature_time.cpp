// Signature time: the seconds needed to sign k papers when a signature is a polyline of n points
// drawn at 50 mm per second.
// Keywords: polyline length, signature, writing speed, papers, total time, signing papers.
// Input: "n k", 0 <= n <= 2^31-1, 0 <= k <= 2^31-1, then n points "x y", each coordinate within
// 32 bits (-2^31..2^31-1).
// Output: the time with nine decimals and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: k times the polyline's length over 50, the length summed in single precision.
// Cost: O(n) time, constant memory.
#include <cmath>
#include <cstdio>
#include <cstdlib>

int n, k;

// Length of the segment (a, b)-(c, e): each squared difference truncated to an integer first.
float dist(int a, int b, int c, int e) {
    // Differences in 64 bits and truncated squares kept in double: far-apart 32-bit points would
    // overflow int, and a square near 2^64 even long long; the sum rounds as the integer sum would.
    double dx = trunc(pow((double)((long long)c - a), 2));
    double dy = trunc(pow((double)((long long)e - b), 2));
    return (float)sqrt(dx + dy);
}

// Reads one integer into a 64-bit value and refuses it outside lo..hi.
static int readInt(const char *what, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "signature_time: expected %s\n", what);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "signature_time: %s = %lld is outside %lld..%lld\n", what, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    const long long lo = -2147483648LL, hi = 2147483647LL;
    n = readInt("n", 0, hi);
    k = readInt("k", 0, hi);
    float length = 0;
    int px = 0, py = 0;
    if (n >= 1) {  // no points draw nothing
        px = readInt("a coordinate x", lo, hi);
        py = readInt("a coordinate y", lo, hi);
    }
    for (int i = 1; i < n; i++) {
        int x = readInt("a coordinate x", lo, hi), y = readInt("a coordinate y", lo, hi);
        length += dist(px, py, x, y);
        px = x;
        py = y;
    }
    float time = length * k / 50;
    printf("%0.9f\n", time);
    return 0;
}
