// Drop a digit: reads a 64-bit balance s and prints the largest value obtainable by deleting its
// last digit, deleting the digit before the last, or leaving it unchanged; no newline follows.
// Cost: constant.
#include <cstdio>

long long s;  // the balance, as read

int main() {
    if (scanf("%lld", &s) != 1) return 0;
    if (s >= 0) {
        printf("%lld", s);  // deleting digits cannot make a non-negative number larger
        return 0;
    }
    long long p = s / 10;                  // last digit deleted
    long long q = (s / 100) * 10 + s % 10;  // digit before the last deleted; s % 10 <= 0 here
    printf("%lld", p > q ? p : q);
    return 0;
}
