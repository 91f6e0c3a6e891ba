// Ball circle throws: n children (2 <= n <= 100) stand in a circle numbered 1..n clockwise; child
// 1 holds the ball and throw k carries it k places clockwise. Reads n and prints the child who
// receives each of the n - 1 throws, each number followed by one blank, with no newline.
// Cost: O(n).
#include <cstdio>

int n;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    int position = 1;
    for (int k = 1; k <= n - 1; k++) {
        position += k;
        if (position > n) position -= n;  // position <= n + k - 1 < 2n, so once is enough
        printf("%d ", position);
    }
    return 0;
}
