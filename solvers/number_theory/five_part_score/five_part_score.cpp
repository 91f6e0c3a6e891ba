// Score from five timed parts and two adjustments: part i (worth 500i) scores
// max(150i, (500 - 2mi)i - 50wi) for completion time mi and wi failed attempts, never below three
// tenths of its worth; each bonus adds 100 and each penalty takes 50.
// Keywords: contest score, points, time penalty, failed attempts, bonus and penalty, programming
// contest score, problem points, submission time, wrong attempts.
// Input: m1..m5, then w1..w5, then "hs hu", each 0..2^31-1, with every step of the score (each
// product, difference and running sum) within -2^31..2^31-1.
// Output: the total with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the formula added up over the five parts, then the bonuses and penalties; the same sum,
// formed first in 64 bits with every step checked, refuses an instance whose 32-bit arithmetic
// would overflow.
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

int m[6], w[6];  // completion times and failed attempts of parts 1..5
int hs, hu;      // bonus and penalty counts

int max(int a, int b) {
    return a > b ? a : b;
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "five_part_score: %s\n", what);
    exit(2);
}

// Reads one value in 0..2^31-1, read wide so that 4294967297 cannot wrap into range.
static int readValue() {
    long long v;
    if (scanf("%lld", &v) != 1) refuse("expected twelve integers m1..m5 w1..w5 hs hu");
    if (v < 0 || v > INT_MAX) refuse("a time or count is outside 0..2^31-1");
    return (int)v;
}

// v, a step of the score formed in 64 bits, refused unless it fits the 32-bit arithmetic.
static long long step(long long v) {
    if (v < INT_MIN || v > INT_MAX) refuse("a step of the score leaves the 32-bit range");
    return v;
}

int main() {
    for (int i = 1; i <= 5; i++) m[i] = readValue();
    for (int i = 1; i <= 5; i++) w[i] = readValue();
    hs = readValue();
    hu = readValue();
    // The same score in 64 bits, every step checked, so that the int arithmetic below is exact.
    long long sum = 0;
    for (int i = 1; i <= 5; i++) {
        long long late = step(step(step(500 - step(2LL * m[i])) * i) - step(50LL * w[i]));
        sum = step(sum + (150LL * i > late ? 150LL * i : late));
    }
    step(sum + step(step(100LL * hs) - step(50LL * hu)));
    int total = 0;
    // (500 - 2mi)i is (1 - mi/250) * 500i exactly; 150i is three tenths of 500i.
    for (int i = 1; i <= 5; i++) total += max(150 * i, (500 - 2 * m[i]) * i - 50 * w[i]);
    total += 100 * hs - 50 * hu;
    printf("%d", total);
    return 0;
}
