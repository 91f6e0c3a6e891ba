// Mixed then matched pairs: with a red and b blue socks, one pair worn and thrown away each day,
// first of different colours as long as possible, then of one colour; both numbers of days.
// Keywords: socks, pairs of colours, days, mixed and matched, red and blue, different colours, same
// colours, red and blue socks.
// Input: two integers a b, each 1..2^31-1.
// Output: the mixed days with "%d ", then the matched days with "%d"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: mixed pairs last min(a, b) days; the socks left are all of one colour, |a - b| of them,
// and give |a - b| / 2 matched days.
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

int a, b, d;  // the two counts and their difference

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "mixed_then_matched_pairs: %s\n", what);
    exit(2);
}

int main() {
    long long a64, b64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &a64, &b64) != 2) refuse("expected two integers a b");
    if (a64 < 1 || a64 > INT_MAX) refuse("a is outside 1..2^31-1");
    if (b64 < 1 || b64 > INT_MAX) refuse("b is outside 1..2^31-1");
    a = (int)a64, b = (int)b64;
    int s = a < b ? a : b;
    int g = a < b ? b : a;
    d = g - s;
    printf("%d ", s);
    printf("%d", d / 2);
    return 0;
}
