// Pylon start energy: a jumper crosses pylons of heights h_1..h_n from a start pylon of height 0,
// losing energy going up and gaining it going down; energy must never go negative and only the
// start pylon can be raised, one coin per unit. The energy at a pylon is the start height minus
// its height, so the fewest coins equal the greatest height. Input: n (1 <= n <= 500000), then n
// positive heights. Output: the greatest height, with no newline. Cost: O(n).
#include <cstdio>

int n;
int ara[500000];  // the heights, in row order

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 500000) {
        fprintf(stderr, "n = %d is outside 0..500000\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++)
        if (scanf("%d", &ara[i]) != 1) break;
    int mx = 0;
    for (int i = 0; i < n; i++)  // every height, the last one included
        if (ara[i] > mx) mx = ara[i];
    printf("%d", mx);
    return 0;
}
