// First dance pairs: the most dances for n boys and m girls (1..100 each) when in every dance one
// of the pair dances for the first time: boy 1 with every girl, then every other boy with girl m.
// Input: "n m". Output: the number of dances, then "boy girl" per dance. Cost: O(n + m).
#include <cstdio>

int boy[251], girl[251];  // the schedule, in order
int cnt;

int main() {
    int n, m;
    if (scanf("%d%d", &n, &m) != 2) return 0;
    // The pairs appended: max(m, 0) for boy 1, then max(n - 1, 0) for the other boys.
    long long dances = (m > 0 ? (long long)m : 0) + (n > 1 ? (long long)n - 1 : 0);
    if (dances > 251) {
        fprintf(stderr, "%lld dances exceed the schedule's 251 entries\n", dances);
        return 2;
    }
    for (int g = 1; g <= m; g++) { boy[cnt] = 1; girl[cnt] = g; cnt++; }
    for (int b = 2; b <= n; b++) { boy[cnt] = b; girl[cnt] = m; cnt++; }
    printf("%d\n", cnt);
    for (int i = 0; i < cnt; i++) printf("%d %d\n", boy[i], girl[i]);
    return 0;
}
