// Next number with a given 4-7 mask: the smallest c > a whose mask is b, where the mask of a
// number is formed by its digits 4 and 7 in order (the mask of 72174 is 774).
// Keywords: lucky digits, lucky mask, digits 4 and 7, next number, digit pattern, next larger
// number, smallest number greater than a.
// Input: two integers a b, 1 <= a <= 2^31 - 1, b >= 1 made of the digits 4 and 7 only and at most
// 2^31 - 1, and an answer c that is at most 2^31 - 1.
// Output: c with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the answer is built from the digits of a and b, then checked with one digit walk.
// Cost: constant (at most ten digits each).
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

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

// 1 when every decimal digit of m (>= 1) is 4 or 7
int luckyDigits(int m) {
    for (; m > 0; m /= 10)
        if (m % 10 != 4 && m % 10 != 7) return 0;
    return 1;
}

// Reads one integer; refuses it when missing, unreadable or outside 1..2^31 - 1. It is read into
// 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "mask_successor: expected two integers a b\n");
        exit(2);
    }
    if (v < 1 || v > INT_MAX) {
        fprintf(stderr, "mask_successor: %s = %lld is outside 1..2147483647\n", name, v);
        exit(2);
    }
    return (int)v;
}

// The smallest c > a whose mask is b, built digit by digit instead of stepping through every
// candidate: keep the longest prefix of a whose mask starts b, raise the next digit to the
// smallest one that still leaves room for the rest of b, then fill zeros followed by the unused
// digits of b. With no such prefix, take the shortest longer length with the smallest lead digit.
long long firstMatchAbove(int a0) {
    int A[12] = {}, L = 0, B[12] = {}, n = 0;  // digits of a and of b, most significant first
    for (int t = a0; t > 0; t /= 10) A[L++] = t % 10;
    for (int t = b; t > 0; t /= 10) B[n++] = t % 10;
    for (int i = 0, j = L - 1; i < j; i++, j--) {
        int s = A[i];
        A[i] = A[j];
        A[j] = s;
    }
    for (int i = 0, j = n - 1; i < j; i++, j--) {
        int s = B[i];
        B[i] = B[j];
        B[j] = s;
    }
    int used[13], fits[13];  // mask digits of b taken by A[0..i), and whether that prefix fits b
    used[0] = 0;
    fits[0] = 1;
    for (int i = 0; i < L; i++) {
        used[i + 1] = used[i];
        fits[i + 1] = fits[i];
        if (A[i] == 4 || A[i] == 7) {
            if (used[i] < n && B[used[i]] == A[i])
                used[i + 1]++;
            else
                fits[i + 1] = 0;
        }
    }
    // same length as a: raise digit i, latest i first; longer: choose the lead digit (i = 0)
    for (int len = L; len <= 20; len++) {
        for (int i = (len == L ? L - 1 : 0); i >= 0; i--) {
            int taken = len == L ? used[i] : 0;
            if (len == L && !fits[i]) continue;
            int first = len == L ? A[i] + 1 : 1, room = len - i - 1;
            for (int d = first; d <= 9; d++) {
                int need = n - taken;  // mask digits still to place after this one
                if (d == 4 || d == 7) {
                    if (taken >= n || B[taken] != d) continue;
                    need--;
                }
                if (need > room) continue;
                long long c = 0;
                for (int t = 0; t < i; t++) c = c * 10 + A[t];
                c = c * 10 + d;
                for (int t = 0; t < room - need; t++) c = c * 10;
                for (int t = n - need; t < n; t++) c = c * 10 + B[t];
                return c;
            }
        }
    }
    return (long long)a0 + 1;  // not reached: 1, zeros, then b always fits one digit longer
}

int main() {
    a = readInt("a");
    b = readInt("b");
    if (!luckyDigits(b)) {
        fprintf(stderr, "mask_successor: b = %d has a digit other than 4 and 7\n", b);
        return 2;
    }
    if (a < b) {
        printf("%d", b);  // b is its own mask; any other number with mask b has more digits
        return 0;
    }
    // 64-bit: for a near 2^31 the candidates pass the 32-bit limit.
    long long c = firstMatchAbove(a);  // skips only candidates that fail
    while (!matches(c)) c++;
    if (c > INT_MAX) {
        fprintf(stderr, "mask_successor: the answer %lld passes 2^31 - 1\n", c);
        return 2;
    }
    printf("%lld", c);
    return 0;
}
