// Three skill teams: as many teams as possible of one child per subject (1, 2 and 3) from n
// children, each good at exactly one subject; team t takes the t-th child of each subject in input
// order, so the number of teams is the smallest subject count.
// Keywords: team formation, three subjects, grouping, matching children, olympiad teams, teams of
// three, one of each subject, olympiad team.
// Input: n, 1 <= n <= 5000, then the n subjects, each 1, 2 or 3.
// Output: the number of teams w and a newline, then w lines "i j k" (the input positions of the
// team's subject-1, subject-2 and subject-3 children), each ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one pass files each child's position under its subject; team t takes the t-th position of
// each of the three lists, for as many teams as the shortest list holds.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int subject[5001];                          // 1-based
int list1[5008], list2[5008], list3[5008];  // positions of the children of each subject
int c1, c2, c3;

// Reads one integer in lo..hi, wide so that a number too long for 32 bits cannot wrap into range;
// refuses a missing, unreadable or out-of-range value (one line on standard error, exit status 2).
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "three_skill_teams: expected %s, an integer\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "three_skill_teams: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    int n = readInt("n", 1, 5000);
    for (int i = 1; i <= n; i++) {
        subject[i] = readInt("a subject", 1, 3);
        if (subject[i] == 1)
            list1[c1++] = i;
        else if (subject[i] == 2)
            list2[c2++] = i;
        else
            list3[c3++] = i;
    }
    int w = c1;
    if (c2 < w) w = c2;
    if (c3 < w) w = c3;
    printf("%d\n", w);
    for (int t = 0; t < w; t++) printf("%d %d %d\n", list1[t], list2[t], list3[t]);
    return 0;
}
