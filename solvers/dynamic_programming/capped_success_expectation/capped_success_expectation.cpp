// Expected capped number of successes: the expectation of min(n, X), X the successes in t trials
//   of probability p.
// Keywords: expected value, probability, Bernoulli trials, capped successes, dynamic programming,
// probability p, t seconds, min of n and successes, binomial distribution.
// Input: n p t: integers 1 <= n <= 2000 and 1 <= t <= 2000, and a real 0 <= p <= 1.
// Output: the expectation with "%lf" (six decimals), no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: d(i, j) is the expected number of successes in j steps when at most i more can happen.
// Cost: n * t steps; a 2001 x 2001 table of doubles.
#include <cstdio>
#include <cstdlib>

double d[2001][2001];  // (i, j): expected successes in j steps when at most i more can happen

int main() {
    long long n, t;  // read wide, so that 4294967297 cannot wrap into range
    double p;
    if (scanf("%lld%lf%lld", &n, &p, &t) != 3) {
        fprintf(stderr, "capped_success_expectation: expected n p t\n");
        return 2;
    }
    if (n < 1 || n > 2000 || t < 1 || t > 2000) {
        fprintf(stderr, "capped_success_expectation: n = %lld or t = %lld is outside 1..2000\n", n,
                t);
        return 2;
    }
    if (!(0 <= p && p <= 1)) {  // written so that NaN fails too
        fprintf(stderr, "capped_success_expectation: p is not a probability in 0..1\n");
        return 2;
    }
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= t; j++) d[i][j] = (1 - p) * d[i][j - 1] + p * (1 + d[i - 1][j - 1]);
    printf("%lf", d[n][t]);
    return 0;
}
