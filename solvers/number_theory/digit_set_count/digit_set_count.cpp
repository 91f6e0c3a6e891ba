// Numbers by their digits up to k: reads n and k (0 <= k <= 9), then n positive integers, and
// prints, with a newline, how many of them contain every digit 0 .. k.
// Cost: at most ten digits per number.
#include <cstdio>

int n, k;      // the count of numbers and the digit bound, as read
int seen[10];  // one flag per decimal digit, cleared for every number

int main() {
    if (scanf("%d%d", &n, &k) != 2) return 0;
    if (k < 0 || k > 9) {
        fprintf(stderr, "k = %d is outside 0..9\n", k);
        return 2;
    }
    int count = 0;
    for (int i = 0; i < n; i++) {
        int v;
        if (scanf("%d", &v) != 1) return 0;
        for (int d = 0; d < 10; d++) seen[d] = 0;
        for (; v > 0; v /= 10) seen[v % 10] = 1;
        int all = 1;
        for (int d = 0; d <= k; d++)
            if (!seen[d]) all = 0;
        if (all) count++;
    }
    printf("%d\n", count);
    return 0;
}
