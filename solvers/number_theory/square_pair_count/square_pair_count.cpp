// Square pair count: reads positive n and m (n*n within 32 bits) and prints with "%d\n" how many
// pairs of non-negative integers (a, b) satisfy a*a + b = n and a + b*b = m.
// Cost: one pass over a = 0..min(n, m), at most 46341 steps.
#include <cstdio>

int n, m;  // the instance, as read

int main() {
    if (scanf("%d%d", &n, &m) != 2) return 0;
    int limit = n < m ? n : m;  // a <= n and b <= m in every solution
    int count = 0;
    for (long long a = 0; a <= limit; a++) {
        long long b = n - a * a;
        if (b >= 0 && a + b * b == m) count++;
    }
    printf("%d\n", count);
    return 0;
}
