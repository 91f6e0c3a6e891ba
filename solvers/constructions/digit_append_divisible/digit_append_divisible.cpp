// Digit append divisible: lengthens a by n digits so that after every step the number is divisible
// by b, or says "-1" when the first digit already cannot be chosen.
// Keywords: append digits, divisibility, multiple of b, lengthen a number, decimal digits, add
// digits, divisible by b, extend number, keep divisible.
// Input: three integers "a b n", 1 <= a, b, n <= 100000.
// Output: the number, or "-1"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: only the first digit needs a search (the smallest that fits); zeros keep it divisible.
// Cost: ten tries and n - 1 zeros.
#include <cstdio>
#include <cstdlib>

int a, b, n;
int j;  // the digit being tried
int k;  // found-flag
int i;  // zeros printed

// Reads one integer into a 64-bit value and refuses it outside 1..100000.
static int readInt(const char *name) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "digit_append_divisible: expected three integers a b n, %s missing\n",
                name);
        exit(2);
    }
    if (v < 1 || v > 100000) {
        fprintf(stderr, "digit_append_divisible: %s = %lld is outside 1..100000\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    a = readInt("a");
    b = readInt("b");
    n = readInt("n");
    a = a * 10;
    for (j = 0; j <= 9; j++) {
        if (a % b == 0) {
            k = 1;
            break;
        }
        a = a + 1;
    }
    if (k) {
        printf("%d", a);
        for (i = 1; i < n; i++) putchar('0');
    } else {
        printf("-1");
    }
    return 0;
}
