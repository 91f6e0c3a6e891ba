// Odd one out by parity: the 1-based position of the one number whose evenness differs from
// all the others.
// Keywords: parity, odd or even, evenness, odd one out, position, array, differs in evenness, find
// the different number.
// Input: n, 3 <= n <= 104, then n integers, each 1 <= a <= 2^31-1, exactly one of which
// differs from all the others in evenness.
// Output: the position with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: counts odd and even numbers, remembering the last position of each kind; the kind
// with the smaller count has a single member.
// Cost: one pass.
#include <cstdio>
#include <cstdlib>

int n;
int a[105];  // the numbers at positions 1..n, capacity: n <= 104
int i, j;    // counts of odd and of even numbers
int p, q;    // last position of an odd, of an even number
int x;       // the current position

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "odd_one_out_parity: %s\n", what);
    exit(2);
}

int main() {
    long long v;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &v) != 1) refuse("expected the count n");
    if (v < 3 || v > 104) {
        fprintf(stderr, "odd_one_out_parity: n = %lld is outside 3..104\n", v);
        exit(2);
    }
    n = (int)v;
    for (x = 1; x <= n; x++) {
        if (scanf("%lld", &v) != 1) refuse("expected n numbers");
        if (v < 1 || v > 2147483647LL) {
            fprintf(stderr, "odd_one_out_parity: number %lld is outside 1..2^31-1\n", v);
            exit(2);
        }
        a[x] = (int)v;
        if (a[x] & 1) {
            i++;
            p = x;
        } else {
            j++;
            q = x;
        }
    }
    if (i != 1 && j != 1) refuse("no number differs from all the others in evenness");
    printf("%d", i < j ? p : q);
    return 0;
}
