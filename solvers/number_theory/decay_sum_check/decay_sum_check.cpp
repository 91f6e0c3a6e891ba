// Exact value from two decreasing sequences: for each instance x, t, a, b, da, db (read until the
// input ends or an instance is incomplete) prints "YES" or "NO" and a newline: whether x is 0,
// one term, or the sum of one term of each of A_i = a - da*i and B_j = b - db*j, 0 <= i, j < t.
// Valid instances have x >= 0, t >= 1, positive a, b, da, db and non-negative terms below t.
// Cost: up to t*t pairs an instance.
#include <cstdio>

int x, t, a, b, da, db;  // the current instance, as read

int main() {
    while (scanf("%d %d %d %d %d %d", &x, &t, &a, &b, &da, &db) == 6) {
        int found = (x == 0);  // no term used
        for (int i = 0; i < t && !found; i++) {
            // 64-bit terms: A + B can pass 32 bits when a and b are both large.
            long long A = a - (long long)da * i;
            for (int j = 0; j < t; j++) {
                long long B = b - (long long)db * j;
                if (A + B == x || A == x || B == x) {
                    found = 1;
                    break;
                }
            }
        }
        puts(found ? "YES" : "NO");
    }
    return 0;
}
