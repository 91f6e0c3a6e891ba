// Sock days: how many consecutive days have clean socks when one pair is worn and thrown away each
//   day and a new pair is bought every m-th evening.
// Keywords: socks, pairs, days, shopping every m days, simulation, buy new socks every m days, days
// until out of socks, pairs of socks.
// Input: two integers n m, 1 <= n <= 100 pairs in hand and 2 <= m <= 100 days between purchases.
// Output: the number of days with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the days simulated one by one: a pair is worn each day, and on every m-th day the pair
// bought that evening replaces it, until no pair is left.
// Cost: fewer than 2n loop turns.
#include <cstdio>
#include <cstdlib>

int n, m;
int day;    // the current day, from 1
int count;  // days lived so far

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "sock_days: expected two integers n m\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "sock_days: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 100);
    m = readValue("m", 2, 100);
    day = 1;
    count = 0;
    while (n > 0) {
        count = count + 1;
        if (day % m != 0) n = n - 1;  // on day m, 2m, ... the pair worn is replaced that evening
        day = day + 1;
    }
    printf("%d", count);
    return 0;
}
