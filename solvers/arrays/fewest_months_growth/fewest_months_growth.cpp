// Fewest months for growth: the fewest months whose growths add up to at least a target k,
// or -1 when all twelve fall short.
// Keywords: growth target, months, greedy, largest first, plant growth, watering, watering a
// flower, growth target k, minimum months.
// Input: k, 0 <= k <= 100, then twelve growths, each 0..100.
// Output: "0" when k = 0, "-1" when the twelve growths sum to less than k, otherwise the
// count of months with "%d"; a newline follows each.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the growths sorted with qsort, taken from the largest down.
// Cost: sorting twelve values.
#include <cstdio>
#include <cstdlib>

int growth[12];

// Ascending order for qsort.
int func(const void *x, const void *y) {
    return *(const int *)x - *(const int *)y;
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "fewest_months_growth: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the target k");
    if (v < 0 || v > 100) {
        fprintf(stderr, "fewest_months_growth: k = %lld is outside 0..100\n", v);
        exit(2);
    }
    int k = (int)v;
    int total = 0;
    for (int i = 0; i < 12; i++) {
        if (scanf("%lld", &v) != 1) refuse("expected twelve growths");
        if (v < 0 || v > 100) {
            fprintf(stderr, "fewest_months_growth: growth %lld is outside 0..100\n", v);
            exit(2);
        }
        growth[i] = (int)v;
        total += growth[i];
    }
    if (k == 0) {
        puts("0");
        return 0;
    }
    if (total < k) {
        puts("-1");
        return 0;
    }
    qsort(growth, 12, sizeof(int), func);
    int s = 0, c = 0;
    for (int i = 11; i >= 0; i--) {
        if (growth[i] + s >= k) {
            printf("%d\n", c + 1);
            return 0;
        }
        s += growth[i];
        c++;
    }
    return 0;
}
