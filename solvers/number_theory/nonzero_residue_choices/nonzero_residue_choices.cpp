// Choices avoiding a zero residue: reads n >= 1 and n values from 1 to 5 with sum s, and prints
// with "%d" and no newline how many x = 1..5 leave s + x - 1 not divisible by n + 1 (counting
// s + x places around a circle of n + 1 from place 0 does not end on place 0).
// Cost: one pass over the n values.
#include <cstdio>

int n;  // the count, as read

int main() {
    if (scanf("%d", &n) != 1) return 0;
    // 64-bit: the sum of up to INT_MAX values, and n + 1 at n = INT_MAX, pass 32 bits.
    long long s = 0;
    for (int i = 0; i < n; i++) {
        int v;
        if (scanf("%d", &v) != 1) break;  // the input ended early: sum what was given
        s += v;
    }
    int good = 5;
    for (int k = 0; k <= 4; k++)  // x = k + 1
        if ((s + k) % (n + 1LL) == 0) good -= 1;
    printf("%d", good);
    return 0;
}
