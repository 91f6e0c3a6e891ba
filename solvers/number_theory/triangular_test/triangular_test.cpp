// Triangular number test: reads n (1 <= n <= 126253) and prints "YES" when n = j(j + 1)/2 for
// some positive integer j, otherwise "NO"; no newline follows.
// Cost: a scan of a 502-entry table.
#include <cstdio>

int tri[502];  // tri[i] = (i + 1)(i + 2)/2: 1, 3, 6, ..., 126253
int n;         // the instance, as read

int main() {
    if (scanf("%d", &n) != 1) return 0;
    for (int i = 0; i < 502; i++) tri[i] = (i + 1) * (i + 2) / 2;
    for (int i = 0; i < 502; i++)
        if (tri[i] == n) {
            printf("YES");
            return 0;
        }
    printf("NO");
    return 0;
}
