// Largest bounded-step sequence sum: the largest sum of a sequence p[1..t] with p[1] = a,
// p[t] = b and |p[i+1] - p[i]| <= d: entry i is min(a + (i-1)d, b + (t-i)d), built as a rising
// run, a falling run and their junction.
// Input: "a b t d" (a, b >= 1, t >= 2, d >= 0, |a - b| <= (t-1)d).
// Output: the sum, no newline. Cost: O(t) time, constant memory: each run needs only the entry
// before the current one, so no table is kept and every t up to 2^31 - 1 is served.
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
    long long prev = a;  // p[i - 1] of the rising run
    __int128 sum = (__int128)a + b;
    int i;
    for (i = 2; i < t; i++) {
        long long cur = prev + d;  // p[i]
        sum += cur;
        // Past this point the sequence could no longer come down to b in time.
        if (cur - (long long)(t - i - 1) * d > b) {
            sum -= cur;
            break;
        }
        prev = cur;
    }
    long long q = b;  // p[j] of the falling run; ends as p[i] (p[t] = b when the rise never turned)
    for (int j = t - 1; j >= i; j--) {
        q += d;
        sum += q;
    }
    if (q - prev > d) sum += prev + d - q;  // junction: p[i] is at most p[i - 1] + d
    printWide(sum);
    return 0;
}
