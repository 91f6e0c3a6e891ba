// Longest sum over a valid base: reads two positive integers a and b whose decimal digits are
// taken as digits of the smallest base p in which both are valid (one more than their largest
// digit), adds them in base p and prints the number of base-p digits of the sum with "%d\n".
// Cost: one pass over at most ten digit columns.
#include <cstdio>

int a, b;  // the instance, as read

// The largest decimal digit of x.
int highest_digit(int x) {
    int d = x % 10;
    for (x /= 10; x > 0; x /= 10)
        if (x % 10 > d) d = x % 10;
    return d;
}

// a + b in base p, digit per place: the result's decimal digits are the base-p digits of the sum.
// 64-bit: after ten columns the place value is 10^10, and the result may pass 2^31.
long long sum_base(int a, int b, int p) {
    long long v = 1, r = 0;
    int e = 0;
    while (a > 0 || b > 0) {
        e = e + a % 10 + b % 10;
        a = a / 10;
        b = b / 10;
        r = r + v * (e % p);
        v = 10 * v;
        e = e / p;
    }
    return v * e + r;  // the final carry (0 or 1) is the leading digit
}

int main() {
    if (scanf("%d %d", &a, &b) != 2) return 0;
    int ha = highest_digit(a), hb = highest_digit(b);
    int d = ha > hb ? ha : hb;
    long long s = sum_base(a, b, d + 1);
    int len = 0;
    for (; s != 0; s /= 10) len++;
    printf("%d\n", len);
    return 0;
}
