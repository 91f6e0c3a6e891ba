// Star road plan: joins n cities (n < 3000) with the fewest roads so that any two are at most two
// roads apart while m forbidden pairs (m <= 3000, fewer than n/2) are never joined: a star around
// the smallest city in no forbidden pair. Input: "n m", then m pairs "x y".
// Output: n - 1, then the roads "c q", centre first, one per line. Cost: O(n + m).
#include <cstdio>

int n, m;
int a[3000], b[3000];  // the forbidden pairs
int cnt[3000];         // forbidden pairs each city 1..n occurs in

int main() {
    if (scanf("%d%d", &n, &m) != 2) return 0;
    if (n < 1 || n > 2999 || m < 0 || m > 3000) {
        fprintf(stderr, "n = %d or m = %d is outside the tables (n 1..2999, m 0..3000)\n", n, m);
        return 2;
    }
    for (int i = 0; i < m; i++) {
        if (scanf("%d%d", &a[i], &b[i]) != 2) break;
        if (a[i] < 1 || a[i] > n || b[i] < 1 || b[i] > n) {
            fprintf(stderr, "pair %d %d names a city outside 1..%d\n", a[i], b[i], n);
            return 2;
        }
        cnt[a[i]]++;
        cnt[b[i]]++;
    }
    int c = 1;
    while (c < n && cnt[c] != 0) c++;
    printf("%d\n", n - 1);
    for (int q = 1; q <= n; q++)
        if (q != c) printf("%d %d\n", c, q);
    return 0;
}
