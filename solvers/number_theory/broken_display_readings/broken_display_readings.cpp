// Broken display readings: how many numbers 00..99 a two-digit seven-segment display may really
// be showing when it shows n and its segments may fail to light but never light wrongly.
// Keywords: seven-segment display, broken segments, possible readings, two-digit number, faulty
// digital display, seven segment, dead segments, which numbers could it be.
// Input: one integer n, 0 <= n <= 99 (a leading zero such as "08" reads as 8).
// Output: the count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one table entry per shown digit, multiplied.
// Cost: constant.
#include <cstdio>

// For each shown digit, the number of digits whose segments include all of its lit segments.
const int table[10] = {2, 7, 2, 3, 3, 4, 2, 5, 1, 2};

int n;

int main() {
    long long n64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n64) != 1) {
        fprintf(stderr, "broken_display_readings: expected one integer n\n");
        return 2;
    }
    if (n64 < 0 || n64 > 99) {
        fprintf(stderr, "broken_display_readings: n = %lld is outside 0..99\n", n64);
        return 2;
    }
    n = (int)n64;
    int tens = n / 10, ones = n % 10;
    printf("%d", table[tens] * table[ones]);
    return 0;
}
