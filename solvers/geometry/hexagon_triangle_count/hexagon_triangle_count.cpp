// Hexagon triangle count: counts the unit equilateral triangles in a hexagon with all angles 120
// degrees and whole sides a1..a6 (clockwise, a1 on top), strip by strip from the top side down.
// Input: a1 .. a6. Output: the count and a newline. Cost: O(a2 + a3 + a5 + a6).
#include <cstdio>

int a1, a2, a3, a4, a5, a6;

int main() {
    if (scanf("%d%d%d%d%d%d", &a1, &a2, &a3, &a4, &a5, &a6) != 6) return 0;
    // A strip with top edge W holds 2W + 1 triangles when it widens, 2W when it keeps its width.
    long long total = 0, t = 2LL * a1 + 1;
    int j = 0, k = 0;  // strips counted along a6 and along a2
    while (j < a6 && k < a2) {
        total += t;
        t += 2;
        j++;
        k++;
    }
    long long c = t;
    if (j < a6) {
        for (; j < a6; j++) total += c - 1;
        t = 2LL * a4 + 1;
        for (int s = 0; s < a5; s++, t += 2) total += t;
    } else if (k < a2) {
        for (; k < a2; k++) total += c - 1;
        t = 2LL * a4 + 1;
        for (int s = 0; s < a3; s++, t += 2) total += t;
    } else {
        t = c - 2;
        for (int s = 0; s < a3; s++, t -= 2) total += t;
    }
    printf("%lld\n", total);
    return 0;
}
