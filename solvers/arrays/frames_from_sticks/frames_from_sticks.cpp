// Frames from sticks: counts the rectangular frames buildable from n sticks, each frame using two
// pairs of equal sticks (a square uses four equal ones): the number of disjoint equal pairs,
// halved and rounded down. Sticks are counted by length instead of sorted.
// Input: n (1 <= n <= 101), then n lengths, each 1..100. Output: the count, no newline.
// Cost: one pass over the sticks and one over the 100 lengths.
#include <cstdio>

int n;
int a[101];  // stick lengths, capacity: n <= 101
int r[101];  // sticks per length 0..100
int cp;      // frames from groups of four equal sticks
int cq;      // pairs left over after those groups
int p, q;    // the share of the current length
int s;       // the answer

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 101) {
        fprintf(stderr, "n = %d is outside 0..101\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++) {
        scanf("%d", &a[i]);
        if (a[i] < 1 || a[i] > 100) {
            fprintf(stderr, "length %d is outside 1..100\n", a[i]);
            return 2;
        }
        r[a[i]]++;
    }
    for (int i = 1; i <= 100; i++) {
        p = r[i] / 4;
        q = (r[i] % 4) / 2;
        cp += p;
        cq += q;
    }
    s = cq / 2 + cp;
    printf("%d", s);
    return 0;
}
