// Right-triangle triples: reads n (1 <= n <= 32767, so 2n^2 fits in 32 bits) and prints the
// number of triples 1 <= a <= b <= c <= n with a^2 + b^2 = c^2; no newline follows.
// Cost: n^2 / 2 square roots (about 5.4 * 10^8 at n = 32767).
#include <cmath>
#include <cstdio>

int n;  // the instance, as read

int main() {
    if (scanf("%d", &n) != 1) return 0;
    int count = 0;
    for (int b = 2; b <= n; b++)
        for (int a = 1; a <= b; a++) {
            int s = a * a + b * b;
            // a non-square s has its root far enough from every integer for double to tell
            double c = sqrt((double)s);
            if (c == (double)(long long)c && c <= n) count++;
        }
    printf("%d", count);
    return 0;
}
