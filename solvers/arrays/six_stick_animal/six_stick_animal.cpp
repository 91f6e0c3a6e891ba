// Six stick animal: which animal six sticks make: four equal sticks are the legs, an equal
// head and body make an elephant, unequal ones a bear; otherwise an alien.
// Keywords: sticks, elephant, bear, alien, equal lengths, grouping, figure, bear or elephant, legs
// head and body, six sticks.
// Input: six stick lengths, each 1 <= l <= 2^31-1.
// Output: "Elephant", "Bear" or "Alien", then a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: equal lengths are grouped; a length absorbed into a group is overwritten with 0.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int len[6];    // the lengths; a length absorbed into an earlier group is overwritten with 0
int group[6];  // group[p]: size of the group of equal sticks headed by position p, 0 if none

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "six_stick_animal: %s\n", what);
    exit(2);
}

int main() {
    for (int i = 0; i < 6; i++) {
        long long v;  // read wide, so that 4294967297 cannot wrap into range
        if (scanf("%lld", &v) != 1) refuse("expected six stick lengths");
        // 0 marks an absorbed length, so a length must be positive
        if (v < 1 || v > 2147483647LL) {
            fprintf(stderr, "six_stick_animal: length %lld is outside 1..2^31-1\n", v);
            exit(2);
        }
        len[i] = (int)v;
    }
    bool allEqual = true;
    for (int i = 1; i < 6; i++)
        if (len[i] != len[0]) allEqual = false;
    if (allEqual) {  // one group of six: legs plus an equal head and body
        puts("Elephant");
        return 0;
    }
    for (int p = 0; p < 6; p++) {
        int c = 1;
        for (int q = p + 1; q < 6; q++)
            if (len[q] == len[p] && len[q] != 0) {
                c++;
                len[q] = 0;
            }
        if (c > 1) group[p] = c;
    }
    bool legs = false, pair = false;
    for (int p = 0; p < 6; p++) {
        if (group[p] >= 4) legs = true;
        if (group[p] == 2) pair = true;
    }
    if (legs && !pair)
        puts("Bear");
    else if (legs)
        puts("Elephant");
    else
        puts("Alien");
    return 0;
}
