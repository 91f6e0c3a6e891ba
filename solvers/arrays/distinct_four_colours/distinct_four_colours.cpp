// Distinct four colours: how many of four objects must change colour so that all four colours
// differ, that is 4 minus the number of distinct colours.
// Keywords: horseshoes, colours, distinct values, duplicates, sorting, four objects, how many to
// buy, different colours, duplicates among four.
// Input: four colours, each an integer in -2^31..2^31-1.
// Output: the count with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a bubble sort of the four values, then equal neighbours are counted.
// Cost: constant.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int colours[4];  // positions 0..3, as read
int equalPairs;  // equal neighbours after sorting

int main() {
    for (int i = 0; i < 4; i++) {
        long long v;  // read wide, so that 4294967297 cannot wrap into range
        errno = 0;    // "%lld" saturates a number past 64 bits and reports it with ERANGE
        if (scanf("%lld", &v) != 1) {
            fprintf(stderr, "distinct_four_colours: expected four integer colours\n");
            exit(2);
        }
        if (errno == ERANGE) {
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
