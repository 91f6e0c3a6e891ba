// Largest bounded-step sequence sum: the largest sum of a sequence p[1..t] with p[1] = a,
// p[t] = b and |p[i+1] - p[i]| <= d.
// Keywords: sequence with bounded steps, maximum sum, step bound, first and last value, speed
// changes, maximum distance, velocity change limit, start and end speed, total path length.
// Input: four integers a b t d, a and b in 1..2^31-1, t in 2..2^31-1, d in 0..2^31-1, with
// |a - b| <= (t-1)d (a valid sequence exists).
// Output: the sum, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: entry i is min(a + (i-1)d, b + (t-i)d), built as a rising run, a falling run and their
// junction; the turning index is found by bisection and each run, an arithmetic progression, is
// summed in closed form, so no table is kept.
// Cost: O(log t) time, constant memory; every t up to 2^31 - 1 is served at once.
#include <climits>
#include <cstdio>
#include <cstdlib>

int a, b, t, d;  // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "max_bounded_step_sum: %s\n", what);
    exit(2);
}

// Decimal digits of v (v may exceed 64 bits).
static void printWide(__int128 v) {
    if (v < 0) {
        putchar('-');
        v = -v;
    }
    char buf[48];
    int k = 0;
    do {
        buf[k++] = (char)('0' + (int)(v % 10));
        v /= 10;
    } while (v > 0);
    while (k > 0) putchar(buf[--k]);
}

int main() {
    long long v[4];  // a, b, t, d read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld%lld%lld", &v[0], &v[1], &v[2], &v[3]) != 4)
        refuse("expected four integers a b t d");
    if (v[0] < 1 || v[0] > INT_MAX) refuse("a is outside 1..2^31-1");
    if (v[1] < 1 || v[1] > INT_MAX) refuse("b is outside 1..2^31-1");
    if (v[2] < 2 || v[2] > INT_MAX) refuse("t is outside 2..2^31-1");
    if (v[3] < 0 || v[3] > INT_MAX) refuse("d is outside 0..2^31-1");
    long long gap = v[0] > v[1] ? v[0] - v[1] : v[1] - v[0];
    if ((__int128)(v[2] - 1) * v[3] < gap) refuse("|a - b| exceeds (t-1)d: no sequence exists");
    a = (int)v[0], b = (int)v[1], t = (int)v[2], d = (int)v[3];
    // Entries reach a + (t-1)d and the sum t times that: 64-bit entries, 128-bit sum.
    // Rising part: p[i] = a + (i-1)d, and it stops at the first i < t with
    // p[i] - (t-i-1)d > b, i.e. a + (2i-t)d > b; that test is linear in i, hence monotone, so
    // bisection finds the same i as stepping (i = t when the rise never turns).
    auto turns = [](long long k) { return a + (k - 1) * d - (long long)(t - k - 1) * d > b; };
    long long i = t;
    if (t > 2 && turns(2)) {
        i = 2;
    } else if (t > 2 && d > 0 && turns(t - 1)) {
        long long lo = 2, hi = t - 1;  // turns(lo) is false, turns(hi) is true
        while (hi - lo > 1) {
            long long mid = lo + (hi - lo) / 2;
            if (turns(mid))
                hi = mid;
            else
                lo = mid;
        }
        i = hi;
    }
    __int128 sum = (__int128)a + b;
    // p[2..i-1] = a + d, ..., a + (i-2)d: k = i - 2 terms.
    long long k = i - 2;
    sum += (__int128)k * a + (__int128)d * (k * (k + 1) / 2);
    long long prev = a + k * d;  // p[i - 1]
    // Falling part: p[j] = b + (t-j)d for j = t-1 down to i: f = t - i terms.
    long long f = t - i;
    sum += (__int128)f * b + (__int128)d * (f * (f + 1) / 2);
    long long q = b + f * d;  // p[i] of the falling run (p[t] = b when the rise never turned)
    if (q - prev > d) sum += prev + d - q;  // junction: p[i] is at most p[i - 1] + d
    printWide(sum);
    return 0;
}
