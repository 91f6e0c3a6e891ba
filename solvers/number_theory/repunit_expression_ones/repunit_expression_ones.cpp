// Fewest ones in a repunit expression: the smallest total number of digits 1 in a sum and
// difference of repunits (1, 11, 111, ...) equal to n; 121 = 111 + 11 - 1 uses 6.
// Keywords: repunits, digit one, ones, plus and minus, fewest digits, expression, numbers made of
// ones, 1 11 111, fewest ones.
// Input: one integer n, 0 <= n < 10^18.
// Output: the count with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: findMinOnes descends from the largest repunit, either stopping short of the remainder
// or taking one copy more.
// Cost: two recursive calls per repunit length, at most 2^19 calls, depth at most 19.
#include <cerrno>
#include <cstdio>

long long a[20];  // a[j] = the repunit of j ones, for j = 1 .. d + 1
long long n, n1;  // n1 keeps the input while n is divided down to count digits

// Fewest ones that build the remainder b from repunits of at most index ones.
long long findMinOnes(long long b, int index) {
    if (b < 0) b = -b;  // a negative remainder costs the same, with the terms subtracted
    if (index == 1) return b;
    if (b == 1) return 1;
    int c = 0;
    while (a[index] < b) {
        b -= a[index];
        c += index;
    }
    long long h = findMinOnes(b, index - 1) + c;  // stop short of b
    b -= a[index];                                // or use one copy more and come back down
    c += index;
    long long l = findMinOnes(b, index - 1) + c;
    return h < l ? h : l;
}

int main() {
    errno = 0;
    if (scanf("%lld", &n) != 1 || errno == ERANGE) {
        fprintf(stderr, "repunit_expression_ones: expected one integer n\n");
        return 2;
    }
    // the repunit with d + 1 ones, d the digits of n, must fit the table and 64 bits
    if (n < 0 || n >= 1000000000000000000LL) {
        fprintf(stderr, "repunit_expression_ones: n = %lld is outside 0..10^18 - 1\n", n);
        return 2;
    }
    n1 = n;
    int d = 0;
    while (n != 0) {
        n /= 10;
        d++;
    }
    long long p = 1;  // 10^(j-1)
    a[1] = 1;
    for (int j = 2; j <= d + 1; j++) {
        p *= 10;
        a[j] = a[j - 1] + p;
    }
    printf("%lld", findMinOnes(n1, d + 1));
    return 0;
}
