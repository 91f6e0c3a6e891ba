// Smallest supply quotient per share: min(k*l / nl, c*d, p / np) / n with integer division: the
// uses that the scarcest of three supplies allows (k*l units at nl a use, c*d single uses, p
// units at np a use), shared among n.
// Keywords: scarcest supply, shares, portions, bottleneck, integer division, minimum of three,
// servings per friend, bottleneck resource.
// Input: eight integers n k l c d p nl np, each 1 .. 2^31 - 1, with k*l <= 2^31 - 1 and
// c*d <= 2^31 - 1.
// Output: the result with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the three limits k*l / nl, c*d and p / np in integer division, the least of them divided
// by n; k*l and c*d are checked against 2^31 - 1 in 64 bits first.
// Cost: constant.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int n, k, l, c, d, p, nl, np;  // the instance, as read

// Reads one positive 32-bit integer; refuses it when missing, unreadable or out of range. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "min_quotient_share: expected eight integers n k l c d p nl np\n");
        exit(2);
    }
    if (v < 1 || v > INT_MAX) {
        fprintf(stderr, "min_quotient_share: %s = %lld is outside 1..2147483647\n", name, v);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n");
    k = readInt("k");
    l = readInt("l");
    c = readInt("c");
    d = readInt("d");
    p = readInt("p");
    nl = readInt("nl");
    np = readInt("np");
    if ((long long)k * l > INT_MAX) {
        fprintf(stderr, "min_quotient_share: k*l = %lld passes 2^31 - 1\n", (long long)k * l);
        return 2;
    }
    if ((long long)c * d > INT_MAX) {
        fprintf(stderr, "min_quotient_share: c*d = %lld passes 2^31 - 1\n", (long long)c * d);
        return 2;
    }
    int first = k * l / nl;
    int second = c * d;
    int third = p / np;
    int least = first;
    if (second < least) least = second;
    if (third < least) least = third;
    printf("%d", least / n);
    return 0;
}
