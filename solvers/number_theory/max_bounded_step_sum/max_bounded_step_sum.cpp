// Largest bounded-step sequence sum: the largest sum of a sequence p[1..t] with p[1] = a,
// p[t] = b and |p[i+1] - p[i]| <= d: entry i is min(a + (i-1)d, b + (t-i)d), built as a rising
// run, a falling run and their junction.
// Input: "a b t d" (a, b >= 1, 2 <= t <= 1000000, d >= 0, |a - b| <= (t-1)d).
// Output: the sum, no newline. Cost: O(t) time, t + 1 entries of 8 bytes.
#include <cstdio>
#include <cstdlib>

const int MAXT = 1000000;  // capacity of the sequence table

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
    if (t < 2 || t > MAXT) {
        fprintf(stderr, "t = %d is outside 2..%d\n", t, MAXT);
        return 2;
    }
    // Entries reach a + (t-1)d and the sum t times that: 64-bit entries, 128-bit sum.
    long long *p = (long long *)calloc((size_t)t + 1, sizeof(long long));
    if (p == nullptr) {
        fprintf(stderr, "no memory for %d entries\n", t + 1);
        return 2;
    }
    p[1] = a;
    p[t] = b;
    __int128 sum = (__int128)a + b;
    int i;
    for (i = 2; i < t; i++) {
        p[i] = p[i - 1] + d;
        sum += p[i];
        // Past this point the sequence could no longer come down to b in time.
        if (p[i] - (long long)(t - i - 1) * d > b) {
            sum -= p[i];
            break;
        }
    }
    for (int j = t - 1; j >= i; j--) {
        p[j] = p[j + 1] + d;
        sum += p[j];
    }
    if (p[i] - p[i - 1] > d) {
        sum += p[i - 1] + d - p[i];
        p[i] = p[i - 1] + d;
    }
    printWide(sum);
    return 0;
}
