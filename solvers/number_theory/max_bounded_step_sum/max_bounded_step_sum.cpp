// Largest bounded-step sequence sum: the largest sum of a sequence p[1..t] with p[1] = a,
// p[t] = b and |p[i+1] - p[i]| <= d: entry i is min(a + (i-1)d, b + (t-i)d), built as a rising
// run, a falling run and their junction.
// Input: "a b t d" (a, b >= 1, t >= 2, d >= 0, |a - b| <= (t-1)d).
// Output: the sum, no newline. Cost: O(log t) time, constant memory: the turning index is found
// by bisection and each run, an arithmetic progression, is summed in closed form, so no table is
// kept and every t up to 2^31 - 1 is served at once.
#include <cstdio>

int a, b, t, d;  // the instance, as read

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
    if (scanf("%d%d%d%d", &a, &b, &t, &d) != 4) return 0;
    if (t < 2) {
        fprintf(stderr, "t = %d is below 2\n", t);
        return 2;
    }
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
            if (turns(mid)) hi = mid; else lo = mid;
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
