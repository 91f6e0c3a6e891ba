// Circle line distance: reads a ring of n stations (3 <= n <= 105) with distances c_1..c_n
// (c_i joins station i to i + 1, c_n joins n to 1) and two stations s and t; prints the shorter
// of the two ways around the ring between them, followed by a newline ("0" when s = t).
// Cost: one pass over the n distances.
#include <cstdio>

int n;
int c[106];  // positions 1..n; capacity: n <= 105
int s, t;
long long A, B;  // sums of up to 105 32-bit distances, so 64-bit

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 105) { fprintf(stderr, "n = %d is outside 0..105\n", n); return 2; }
    for (int i = 1; i <= n; i++) scanf("%d", &c[i]);
    if (scanf("%d%d", &s, &t) != 2) return 0;
    // Station numbers index the distances, so they must name stations of the ring.
    if (s < 1 || s > n || t < 1 || t > n) {
        fprintf(stderr, "stations %d and %d must both lie in 1..%d\n", s, t, n);
        return 2;
    }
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
