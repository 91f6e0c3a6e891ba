// Ball circle throws: which child receives each throw when throw k carries the ball k places
//   round a circle.
// Keywords: ball game, circle of children, throws, clockwise, counting round a circle, children in
// a circle, passing a ball, who gets the ball, throw k skips k places.
// Input: one integer n, the number of children, 2 <= n <= 100; child 1 holds the ball first.
// Output: the child receiving each of the n - 1 throws, each number followed by one blank, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a running position advanced by k on throw k, wrapped once past n.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

long long n;  // read wide, so that 4294967298 cannot wrap into range

int main() {
    if (scanf("%lld", &n) != 1) {
        fprintf(stderr, "ball_circle_throws: expected one integer n\n");
        return 2;
    }
    if (n < 2 || n > 100) {
        fprintf(stderr, "ball_circle_throws: n = %lld is outside 2..100\n", n);
        return 2;
    }
    int position = 1;
    for (int k = 1; k <= n - 1; k++) {
        position += k;
        if (position > n) position -= (int)n;  // position <= n + k - 1 < 2n, so once is enough
        printf("%d ", position);
    }
    return 0;
}
