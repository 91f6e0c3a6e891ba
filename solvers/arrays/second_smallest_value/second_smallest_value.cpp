// Second smallest value: the smallest value of a sequence strictly greater than its minimum,
// or "NO" when all values are equal.
// Keywords: second order statistic, second minimum, distinct values, array, smallest, second order
// statistics, second smallest distinct value.
// Input: a count n, 1 <= n <= 2^31-1, then n integers, each -2^31 <= v <= 100.
// Output: the answer with "%d", or "NO", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass finds the minimum, a second the answer; 101 marks "not found yet".
// Cost: two passes; memory for the n values.
#include <cstdio>
#include <cstdlib>
#include <vector>

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "second_smallest_value: %s\n", what);
    exit(2);
}

int main() {
    long long n;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n) != 1) refuse("expected a count n");
    if (n < 1 || n > 2147483647LL) {
        fprintf(stderr, "second_smallest_value: n = %lld is outside 1..2^31-1\n", n);
        exit(2);
    }
    // The table grows with the values actually read, so that a large n followed by end of
    // input is refused without first allocating for n.
    std::vector<int> v;
    int mn = 101, ans = 101;  // 101 lies above every value: "not found yet"
    for (long long i = 0; i < n; i++) {
        long long x;
        if (scanf("%lld", &x) != 1) refuse("expected n values");
        if (x < -2147483648LL || x > 100) {
            fprintf(stderr, "second_smallest_value: value %lld is outside -2^31..100\n", x);
            exit(2);
        }
        v.push_back((int)x);
        if (x < mn) mn = (int)x;
    }
    for (int x : v)
        if (x != mn && x < ans) ans = x;
    if (ans == 101)
        printf("NO");
    else
        printf("%d", ans);
    return 0;
}
