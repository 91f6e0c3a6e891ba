// Six stick animal: four sticks of equal length make the legs, the other two the head and the
// body; equal head and body make an "Elephant", unequal ones a "Bear", and without four equal
// sticks the answer is "Alien" (printed with puts, so a newline follows).
// Input: six positive lengths. Cost: constant.
#include <cstdio>

int len[6];    // the lengths; a length absorbed into an earlier group is overwritten with 0
int group[6];  // group[p]: size of the group of equal sticks headed by position p, 0 if none

int main() {
    for (int i = 0; i < 6; i++)
        if (scanf("%d", &len[i]) != 1) break;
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
