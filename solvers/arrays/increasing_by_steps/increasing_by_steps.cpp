// Increasing by steps: the fewest moves, each adding d to one element, that make a sequence
// strictly increasing. Scanning left to right, each element is raised just above its predecessor.
// Input: "n d" (n >= 1, d >= 1), then n positive elements; every raised element and the move
// count stay below 2^31. Output: the move count, no newline. Cost: one pass, n ints of memory.
#include <cstdio>
#include <cstdlib>

int main() {
    int n, d;
    if (scanf("%d %d", &n, &d) != 2) return 0;
    if (n < 0) {
        fprintf(stderr, "n = %d is negative\n", n);
        return 2;
    }
    int *b = (int *)calloc(n > 0 ? n : 1, sizeof(int));
    if (b == nullptr) {
        fprintf(stderr, "no memory for %d elements\n", n);
        return 2;
    }
    int moves = 0;
    for (int i = 0; i < n; i++) {
        scanf("%d", &b[i]);
        if (i >= 1 && b[i - 1] >= b[i]) {
            int k = (b[i - 1] - b[i]) / d + 1;
            moves += k;
            b[i] += d * k;
        }
    }
    printf("%d", moves);
    return 0;
}
