// Pebble colouring: paints the pebbles of n piles with colours 1..k so that, for every colour, the
// counts in any two piles differ by at most one; possible exactly when the largest pile exceeds
// the smallest by at most k. Answers every test case until the end of input.
// Keywords: colouring piles, balanced colours, pebbles, fair distribution, multiple test cases,
// piles, colours, balanced colouring, differ by at most one.
// Input: one or more test cases until the end of input, each n k (1 <= n <= 100, 1 <= k <= 100)
// then n pile sizes, each 1..100.
// Output per test case: "NO" and a newline, or "YES" and a newline, then one line per pile with
// its pebbles' colours separated by single blanks.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// The answers for the test cases before a broken one stay on standard output.
// Method: the first min pebbles of every pile get colour 1, the extra ones 1, 2, 3, ... in turn.
// Cost: O(n * 100) per test case.
#include <cstdio>
#include <cstdlib>

int a[106];  // pile sizes, 1-based

// Refuses a broken test case: one line on standard error, exit status 2.
[[noreturn]] static void refuse(const char *what) {
    fflush(stdout);  // the answers of the complete test cases before it stay
    fprintf(stderr, "pebble_colouring: %s\n", what);
    exit(2);
}

// Reads one integer in lo..hi, wide so that a number too long for 32 bits cannot wrap into range.
static int readInt(long long lo, long long hi, const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1 || v < lo || v > hi) refuse(what);
    return (int)v;
}

int main() {
    long long first;
    int cases = 0;
    for (;;) {
        int r = scanf("%lld", &first);
        if (r == EOF && cases > 0) break;  // the end of input between test cases
        if (r != 1)
            refuse(cases == 0 ? "expected a test case: n k, then n pile sizes"
                              : "expected n, an integer, or the end of input");
        if (first < 1 || first > 100) refuse("n is outside 1..100");
        int n = (int)first;
        int k = readInt(1, 100, "expected k, an integer in 1..100");
        int min = 200, max = -1;  // afresh for every test case
        for (int i = 1; i <= n; i++) {
            a[i] = readInt(1, 100, "expected a pile size, an integer in 1..100");
            if (a[i] < min) min = a[i];
            if (a[i] > max) max = a[i];
        }
        cases++;
        if (max - min > k) {
            printf("NO\n");
            continue;
        }
        printf("YES\n");
        for (int i = 1; i <= n; i++) {
            int total = a[i];
            for (int j = 1; j <= total; j++) {
                int colour = j <= min ? 1 : j - min;
                printf(j < total ? "%d " : "%d\n", colour);
            }
        }
    }
    return 0;
}
