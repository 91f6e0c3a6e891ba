// Exact step walk: whether exactly s unit steps along grid lines can lead from (0, 0) to (a, b).
// Input: "a b s" (a, b any 32-bit values, s positive). Output: "Yes" or "No", no newline.
// Cost: constant.
#include <cstdio>

int a, b, s;  // the instance, as read

int main() {
    if (scanf("%d %d %d", &a, &b, &s) != 3) return 0;
    // 64-bit: |a| of the most negative int and |a| + |b| do not fit in 32 bits.
    long long x = a < 0 ? -(long long)a : a;
    long long y = b < 0 ? -(long long)b : b;
    long long d = x + y;  // the shortest walk
    // The surplus s - d is spent in back-and-forth pairs, so it must be even.
    printf(s >= d && (s - d) % 2 == 0 ? "Yes" : "No");
    return 0;
}
