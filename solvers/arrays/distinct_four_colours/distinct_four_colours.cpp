// Distinct four colours: how many of four objects must change colour so that all four colours
// differ, that is 4 minus the number of distinct colours.
// Keywords: horseshoes, colours, distinct values, duplicates, sorting, four objects, how many to
// buy, different colours, duplicates among four.
// Input: four colours, each an integer in -2^31..2^31-1.
// Output: the count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a bubble sort of the four values, then equal neighbours are counted.
// Cost: constant.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// Reads one integer into v as "%lld" reads it: blanks skipped, a sign, then every digit that
// follows, however many. Returns 1 when it is a whole number within 64 bits, 0 when it is missing
// or not a number, -1 when it is past the 64-bit range. strtoll reports that range on every C
// library, while "%lld" wraps some numbers past 2^64 on others (the WebAssembly build's), which
// would let a 40-digit number pass as a small one.
static int scanLL(long long *v) {
    std::string t;
    int c = getchar_unlocked();
    while (c != EOF && isspace(c)) c = getchar_unlocked();
    if (c == '+' || c == '-') {
        t += (char)c;
        c = getchar_unlocked();
    }
    while (c != EOF && isdigit(c)) {
        t += (char)c;
        c = getchar_unlocked();
    }
    if (c != EOF) ungetc(c, stdin);
    char *end;
    errno = 0;
    *v = strtoll(t.c_str(), &end, 10);
    if (end == t.c_str() || *end != '\0') return 0;
    return errno == ERANGE ? -1 : 1;
}

int colours[4];  // positions 0..3, as read
int equalPairs;  // equal neighbours after sorting

int main() {
    for (int i = 0; i < 4; i++) {
        long long v;  // read wide, so that 4294967297 cannot wrap into range
        int got = scanLL(&v);
        if (got == 0) {
            fprintf(stderr, "distinct_four_colours: expected four integer colours\n");
            exit(2);
        }
        if (got < 0) {
            fprintf(stderr, "distinct_four_colours: a colour is outside the 32-bit range\n");
            exit(2);
        }
        if (v < -2147483648LL || v > 2147483647LL) {
            fprintf(stderr, "distinct_four_colours: colour %lld is outside the 32-bit range\n", v);
            exit(2);
        }
        colours[i] = (int)v;
    }
    for (int q = 0; q <= 2; q++)
        for (int r = 0; r <= 2 - q; r++)
            if (colours[r] >= colours[r + 1]) {
                int tmp = colours[r];
                colours[r] = colours[r + 1];
                colours[r + 1] = tmp;
            }
    for (int r = 0; r <= 2; r++)
        if (colours[r] == colours[r + 1]) equalPairs++;
    printf("%d", equalPairs);
    return 0;
}
