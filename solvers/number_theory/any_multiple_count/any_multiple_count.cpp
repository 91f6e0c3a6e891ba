// Multiples of any of four numbers: how many of the integers 1..d are divisible by at least one
// of k, l, m and n.
// Keywords: multiples, divisibility, inclusion-exclusion, least common multiple, counting,
// divisible by at least one, inclusion exclusion principle, union of multiples, lcm, count
// divisible numbers.
// Input: five integers k l m n d, each 1 .. 2^31 - 1.
// Output: the count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: inclusion-exclusion over the 15 non-empty sets of the four numbers, by their lcms.
// Cost: 15 terms of inclusion-exclusion, each a few gcds; constant time even at d = 2^31 - 1.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

int k, l, m, n, d;  // the instance, as read

// Reads one integer; refuses it when missing, unreadable or outside 1..2^31 - 1. It is read into
// 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "any_multiple_count: expected five integers k l m n d\n");
        exit(2);
    }
    if (v < 1 || v > INT_MAX) {
        fprintf(stderr, "any_multiple_count: %s = %lld is outside 1..2147483647\n", name, v);
        exit(2);
    }
    return (int)v;
}

long long gcd(long long a, long long b) {
    while (b != 0) {
        long long t = a % b;
        a = b;
        b = t;
    }
    return a;
}

int main() {
    k = readInt("k");
    l = readInt("l");
    m = readInt("m");
    n = readInt("n");
    d = readInt("d");
    // The i in 1..d divisible by every number of a set are the multiples of their lcm, d / lcm of
    // them; adding these over the non-empty sets with alternating signs counts each i once, the
    // same count as testing i = 1..d one by one. An lcm above d is capped at d + 1 (no multiple).
    const long long v[4] = {k, l, m, n};
    long long total = 0;
    for (int set = 1; set < 16; set++) {
        long long lcm = 1;
        int size = 0;
        for (int j = 0; j < 4; j++)
            if (set >> j & 1) {
                size++;
                lcm = lcm / gcd(lcm, v[j]) * v[j];  // at most (d + 1) * INT_MAX: fits 64 bits
                if (lcm > d) lcm = (long long)d + 1;
            }
        total += (size % 2 == 1 ? 1 : -1) * (d / lcm);
    }
    int count = (int)total;
    printf("%d", count);
    return 0;
}
