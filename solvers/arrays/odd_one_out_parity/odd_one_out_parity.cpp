// Odd one out by parity: among n positive numbers exactly one differs from the rest in evenness;
// prints its 1-based position. Counts odd and even numbers, remembering the last position of
// each kind; the kind with the smaller count has a single member.
// Input: n (3 <= n <= 104), then n numbers. Output: the position, no newline. Cost: one pass.
#include <cstdio>

int n;
int a[105];  // the numbers at positions 1..n, capacity: n <= 104
int i, j;    // counts of odd and of even numbers
int p, q;    // last position of an odd, of an even number
int x;       // the current position

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 104) {
        fprintf(stderr, "n = %d is outside 0..104\n", n);
        return 2;
    }
    for (x = 1; x <= n; x++) {
        scanf("%d", &a[x]);
        if (a[x] & 1) {
            i++;
            p = x;
        } else {
            j++;
            q = x;
        }
    }
    printf("%d", i < j ? p : q);
    return 0;
}
