// Three skill teams: forms as many teams of one child per subject (1, 2, 3) as possible from n
// children (n <= 5000): the smallest subject count; team t takes the t-th child of each subject in
// input order. Input: n, then the n subjects. Output: the number of teams, then one line per team
// with the positions of its subject-1, subject-2 and subject-3 children. Cost: O(n).
#include <cstdio>

int subject[5001];                    // 1-based
int list1[5008], list2[5008], list3[5008];  // positions of the children of each subject
int c1, c2, c3;

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 5000) {
        fprintf(stderr, "n = %d is outside 0..5000\n", n);
        return 2;
    }
    for (int i = 1; i <= n; i++) {
        if (scanf("%d", &subject[i]) != 1) break;
        if (subject[i] == 1) list1[c1++] = i;
        else if (subject[i] == 2) list2[c2++] = i;
        else if (subject[i] == 3) list3[c3++] = i;
    }
    int w = c1;
    if (c2 < w) w = c2;
    if (c3 < w) w = c3;
    printf("%d\n", w);
    for (int t = 0; t < w; t++) printf("%d %d %d\n", list1[t], list2[t], list3[t]);
    return 0;
}
