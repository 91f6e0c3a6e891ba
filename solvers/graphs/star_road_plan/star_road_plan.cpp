// Star road plan: fewest roads joining n cities within two roads of each other, avoiding forbidden pairs.
// Keywords: road construction, star graph, forbidden edges, diameter two, graph construction, city
// network, build roads, forbidden pairs, at most two roads between cities, diameter 2.
// Input: two integers n m with 1 <= n <= 2999 and 0 <= m, 2m < n (fewer than n/2 forbidden pairs), then m pairs "x y" with 1 <= x, y <= n.
// Output: the number of roads n - 1 with "%d\n", then the roads "c q", centre first, one per line.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: with fewer than n/2 pairs some city is in none of them; the smallest such city is joined
// to every other, a star.
// Cost: O(n + m).
#include <cstdio>
#include <cstdlib>

int n, m;
int a[3000], b[3000];  // the forbidden pairs
int cnt[3000];         // forbidden pairs each city 1..n occurs in

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "star_road_plan: %s\n", what);
    exit(2);
}

int main() {
    long long wideN, wideM;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &wideN, &wideM) != 2) refuse("expected two integers n m");
    if (wideN < 1 || wideN > 2999) {
        fprintf(stderr, "star_road_plan: n = %lld is outside 1..2999\n", wideN);
        exit(2);
    }
    if (wideM < 0 || wideM > (wideN - 1) / 2) {  // 2m < n, without doubling a huge m
        fprintf(stderr, "star_road_plan: m = %lld is not below n/2\n", wideM);
        exit(2);
    }
    n = (int)wideN;
    m = (int)wideM;
    for (int i = 0; i < m; i++) {
        long long x, y;
        if (scanf("%lld%lld", &x, &y) != 2) refuse("expected m pairs x y");
        if (x < 1 || x > n || y < 1 || y > n) {
            fprintf(stderr, "star_road_plan: pair %lld %lld names a city outside 1..%d\n", x, y, n);
            exit(2);
        }
        a[i] = (int)x;
        b[i] = (int)y;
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
