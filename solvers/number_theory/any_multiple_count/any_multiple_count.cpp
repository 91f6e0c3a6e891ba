// Multiples of any of four numbers: reads k, l, m, n and d (all >= 1) and prints how many of the
// integers 1..d are divisible by at least one of k, l, m and n, with no newline after it.
// Cost: 15 terms of inclusion-exclusion, each a few gcds; constant time even at d = INT_MAX.
#include <cstdio>

int k, l, m, n, d;  // the instance, as read

long long gcd(long long a, long long b) {
    while (b != 0) {
        long long t = a % b;
        a = b;
        b = t;
    }
    return a;
}

int main() {
    if (scanf("%d%d%d%d%d", &k, &l, &m, &n, &d) != 5) return 0;
    // The i in 1..d divisible by every number of a set are the multiples of their lcm, d / lcm of
    // them; adding these over the non-empty sets with alternating signs counts each i once, the
    // same count as testing i = 1..d one by one. An lcm above d is capped at d + 1 (no multiple).
    const long long v[4] = {k < 0 ? -(long long)k : k, l < 0 ? -(long long)l : l,
                            m < 0 ? -(long long)m : m, n < 0 ? -(long long)n : n};  // i % -x == i % x
    long long total = 0;
    for (int set = 1; set < 16 && d >= 1; set++) {
        long long lcm = 1;
        int size = 0;
        for (int j = 0; j < 4; j++)
            if (set >> j & 1) {
                size++;
                lcm = lcm / gcd(lcm, v[j]) * v[j];  // at most (d + 1) * INT_MAX: fits 64 bits
                if (lcm > d) lcm = (long long)d + 1;
            }
        total += (size % 2 == 1 ? 1 : -1) * (d / lcm);
    }
    int count = (int)total;
    printf("%d", count);
    return 0;
}
