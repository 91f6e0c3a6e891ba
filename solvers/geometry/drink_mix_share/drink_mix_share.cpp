// Drink mix share: the share of an ingredient, in percent, when equal volumes of n drinks are
// mixed: the mean of their percentages.
// Keywords: mixture, percentage, average, drinks, orange juice, concentration, cocktail, mixing
// drinks, average concentration.
// Input: n, 1 <= n <= 2^31-1, then n percentages, reals in 0..100.
// Output: the mean with six decimals, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the percentages are added up in a double as they are read and the sum divided by n;
// nothing is stored.
// Cost: O(n) time, constant memory.
#include <cstdio>

int n;

int main() {
    long long N;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &N) != 1) {
        fprintf(stderr, "drink_mix_share: expected the number of drinks n\n");
        return 2;
    }
    if (N < 1 || N > 2147483647LL) {
        fprintf(stderr, "drink_mix_share: n = %lld is outside 1..2147483647\n", N);
        return 2;
    }
    n = (int)N;
    double sum = 0;
    for (int i = 0; i < n; i++) {
        double p;
        if (scanf("%lf", &p) != 1) {
            fprintf(stderr, "drink_mix_share: expected %d percentages\n", n);
            return 2;
        }
        if (!(0 <= p && p <= 100)) {  // NaN fails the test
            fprintf(stderr, "drink_mix_share: percentage %g is outside 0..100\n", p);
            return 2;
        }
        sum += p;
    }
    printf("%lf", sum / n);
    return 0;
}
