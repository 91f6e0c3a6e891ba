// Next number with a given 4-7 mask: reads a (a >= 1) and b (digits 4 and 7 only) and prints
// with "%d", no newline, the smallest c > a whose mask is b; the mask of a number is the number
// formed by its digits 4 and 7 in order (the mask of 72174 is 774).
// Cost: one digit walk per candidate; the candidates run from a + 1 to the answer.
#include <cstdio>

int a, b;  // the instance, as read

// 1 when the mask of c is b: walk c's digits last to first, matching each 4 or 7 against the
// last remaining digit of b; an extra 4 or 7 meets the digit 0 of the exhausted copy and fails.
int matches(long long c) {
    int m = b;
    for (; c > 0; c /= 10) {
        int d = (int)(c % 10);
        if (d != 4 && d != 7) continue;
        if (d != m % 10) return 0;
        m = m / 10;
    }
    return m == 0;
}

int main() {
    if (scanf("%d%d", &a, &b) != 2) return 0;
    if (a < b) {
        printf("%d", b);  // b is its own mask; any other number with mask b has more digits
        return 0;
    }
    // 64-bit: for a near 2^31 the candidates pass the 32-bit limit.
    long long c = (long long)a + 1;
    while (!matches(c)) c++;
    printf("%lld", c);
    return 0;
}
