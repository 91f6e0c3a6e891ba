// Increasing by steps: the fewest moves, each adding d to one element, that make a sequence
// strictly increasing.
// Keywords: strictly increasing sequence, minimum additions, greedy, array, moves, add d, strictly
// increasing, minimum moves, make the sequence increasing.
// Input: "n d", n >= 1 (at most 2^31-1), 1 <= d <= 2^31-1, then n elements, each
// 1 <= b <= 2^31-1; every raised element and the move count stay at most 2^31-1.
// Output: the move count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: scanning left to right, each element is raised just above its predecessor.
// Cost: one pass; constant memory (only the previous, already raised element is kept).
#include <cstdio>
#include <cstdlib>

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "increasing_by_steps: %s\n", what);
    exit(2);
}

int main() {
    long long n, d;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &n, &d) != 2) refuse("expected two integers n d");
    if (n < 1 || n > 2147483647LL) {
        fprintf(stderr, "increasing_by_steps: n = %lld is outside 1..2^31-1\n", n);
        exit(2);
    }
    if (d < 1 || d > 2147483647LL) {
        fprintf(stderr, "increasing_by_steps: d = %lld is outside 1..2^31-1\n", d);
        exit(2);
    }
    long long moves = 0;
    long long prev = 0;  // the previous element b[i-1], already raised
    for (long long i = 0; i < n; i++) {
        long long b;
        if (scanf("%lld", &b) != 1) refuse("expected n elements");
        if (b < 1 || b > 2147483647LL) {
            fprintf(stderr, "increasing_by_steps: element %lld is outside 1..2^31-1\n", b);
            exit(2);
        }
        if (i >= 1 && prev >= b) {
            long long k = (prev - b) / d + 1;
            moves += k;
            b += d * k;  // at most prev + d, below 2^32: no overflow in 64 bits
            if (b > 2147483647LL) refuse("a raised element would pass 2^31-1");
            if (moves > 2147483647LL) refuse("the move count would pass 2^31-1");
        }
        prev = b;
    }
    printf("%d", (int)moves);
    return 0;
}
