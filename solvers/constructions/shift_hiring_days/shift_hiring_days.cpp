// Shift hiring days: staff work m days then rest n days, repeating; prints how many people to hire
// and on which days so that from day 1 on at least k people work every day and someone works on
// both day d and day d + 1 for every d. Answers every triple "m n k" until the end of the input
// (2 <= m, 1 <= n <= m <= 1000, 1 <= k <= 1000). Output per triple: the count, then the days on
// one line. Cost: O(k) per triple.
#include <cstdio>
#include <cstdlib>

int m, n, k;
int a[50000];  // hiring days
int h;         // days stored in a

// Appends day b to the schedule.
static void hire(int b) {
    if (h >= 50000) {  // cannot happen within the limits: at most three groups of k + 1
        fprintf(stderr, "more than 50000 hires\n");
        exit(2);
    }
    a[h++] = b;
}

// Hires a group of count people on day b, then a hand-over person on its last working day,
// and continues with the next, one smaller group.
void dfs(int b, int count) {
    if (b > m + n) return;
    for (int i = 0; i < count; i++) hire(b);
    if (b + m - 1 <= m + n) {
        hire(b + m - 1);
        dfs(b + m, k - 1);
    }
}

int main() {
    while (scanf("%d%d%d", &m, &n, &k) == 3) {
        if (k != 1) {
            h = 0;
            dfs(1, k);
            printf("%d\n", h);
            for (int i = 0; i < h; i++) printf(i + 1 < h ? "%d " : "%d\n", a[i]);
        } else if (m == 2) {
            printf("%d\n", m + n);
            for (int day = 1; day <= m + n; day++) printf(day < m + n ? "%d " : "%d\n", day);
        } else if (n < m - 1) {
            printf("2\n");
            printf("1 %d\n", m);
        } else {
            printf("3\n");
            printf("1 %d", m);
            printf(" %d\n", 2 * m - 1);
        }
    }
    return 0;
}
