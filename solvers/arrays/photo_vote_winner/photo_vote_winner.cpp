// Photo vote winner: reads n likes (1 <= n < 100000000), each naming a photo 1..1000000, and
// prints the photo with the most likes; among photos tied on that count, the one whose last like
// came first. One record per identifier replaces a sort.
// Input: n, then n identifiers. Output: the winner's identifier and a newline.
// Cost: O(n + 1000000) time, three ints per identifier of memory.
#include <cstdio>

struct Photo {
    int id;      // the identifier itself
    int likes;   // number of likes
    int latest;  // 1-based position of the latest like
};

Photo a[1000005];  // indexed by identifier, used at 1..1000000
int n;

int main() {
    for (int x = 1; x <= 1000000; x++) a[x].id = x;
    if (scanf("%d", &n) != 1) return 0;
    for (int i = 1; i <= n; i++) {
        int x;
        if (scanf("%d", &x) != 1) break;
        if (x < 1 || x > 1000000) {
            fprintf(stderr, "photo %d is outside 1..1000000\n", x);
            return 2;
        }
        a[x].likes++;
        a[x].latest = i;
    }
    int best = a[1].likes;
    for (int x = 2; x <= 1000000; x++)
        if (a[x].likes > best) best = a[x].likes;
    int winner = 1, first = 100000000;  // first: smallest latest-like position among the best
    for (int x = 1; x <= 1000000; x++)
        if (a[x].likes == best && a[x].latest < first) {
            winner = x;
            first = a[x].latest;
        }
    printf("%d\n", a[winner].id);
    return 0;
}
