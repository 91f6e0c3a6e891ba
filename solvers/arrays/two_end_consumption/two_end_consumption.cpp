// Two-end consumption: how many pieces of a row each of two consumers gets, eating from
// opposite ends at the same speed; a piece both would start at once goes to the left one.
// Keywords: two pointers, eating from both ends, chocolate bars, simulation, row of pieces, two
// people eating, who eats how many.
// Input: n, 1 <= n <= 100000, then n consumption times, each 1 <= t <= 2^31-1, such that
// each consumer's running total stays at most 2^31-1.
// Output: the left and the right count with "%d %d", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: instead of simulating time, the consumer with the smaller total so far takes the
// next piece.
// Cost: one pass over the n pieces; a table of 100000 ints.
#include <cstdio>
#include <cstdlib>

int C[100000];  // consumption times, capacity: n <= 100000

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "two_end_consumption: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the piece count n");
    if (v < 1 || v > 100000) {
        fprintf(stderr, "two_end_consumption: n = %lld is outside 1..100000\n", v);
        exit(2);
    }
    int n = (int)v;
    for (int k = 0; k < n; k++) {
        if (scanf("%lld", &v) != 1) refuse("expected n consumption times");
        if (v < 1 || v > 2147483647LL) {
            fprintf(stderr, "two_end_consumption: time %lld is outside 1..2^31-1\n", v);
            exit(2);
        }
        C[k] = (int)v;
    }
    // The left consumer has already taken piece 0; the right one has taken nothing yet.
    // The totals are kept in 64 bits so that one past 2^31-1 is seen and refused.
    int i = 1;
    long long L = C[0];
    int j = n - 1;
    long long R = 0;
    while (j >= i) {
        if (R < L) {
            R = R + C[j];
            j = j - 1;
        } else {  // ties go to the left consumer
            L = L + C[i];
            i = i + 1;
        }
        if (L > 2147483647LL || R > 2147483647LL) refuse("a consumer's total time passes 2^31-1");
    }
    printf("%d %d\n", i, n - i);
    return 0;
}
