// Signature time: the seconds needed to sign k papers when a signature is a polyline of n points
// drawn at 50 mm per second: k times the polyline's length over 50, summed in single precision.
// Input: "n k", then n points "x y". Output: the time with nine decimals and a newline.
// Cost: O(n).
#include <cmath>
#include <cstdio>

int n, k;

// Length of the segment (a, b)-(c, e): each squared difference truncated to an integer first.
float dist(int a, int b, int c, int e) {
    // Differences in 64 bits and truncated squares kept in double: far-apart 32-bit points would
    // overflow int, and a square near 2^64 even long long; the sum rounds as the integer sum would.
    double dx = trunc(pow((double)((long long)c - a), 2));
    double dy = trunc(pow((double)((long long)e - b), 2));
    return (float)sqrt(dx + dy);
}

int main() {
    if (scanf("%d %d", &n, &k) != 2) return 0;
    float length = 0;
    int px, py;
    if (n >= 1 && scanf("%d %d", &px, &py) != 2) return 0;
    for (int i = 1; i < n; i++) {
        int x, y;
        if (scanf("%d %d", &x, &y) != 2) break;
        length += dist(px, py, x, y);
        px = x;
        py = y;
    }
    float time = length * k / 50;
    printf("%0.9f\n", time);
    return 0;
}
