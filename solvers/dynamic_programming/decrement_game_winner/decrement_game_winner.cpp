// Winner of the shared-decrement number game: on 1 to 3 numbers below 300, a move lowers one number,
// or all of them by the same amount; whoever cannot move loses. "Zentrak" moves first, "Vollimar"
// second. One number: won unless 0; two: a table of winning positions; three: the xor rule.
// Input: n, then n values. Output: the winner's name, no newline. Cost: the table, about 300^3 steps.
#include <cstdio>

int win[301][301];  // 1 when the two-number position (i, j) is won by the player to move

// Fills win for every position with both numbers positive, in increasing order.
void solve(int maxI, int maxJ) {
    for (int i = 1; i <= maxI; i++)
        for (int j = 1; j <= maxJ; j++) {
            if (win[i][j]) continue;
            int low = i < j ? i : j;
            for (int k = 1; k <= low && !win[i][j]; k++)
                if (!win[i - k][j - k]) win[i][j] = 1;
            for (int k = 1; k <= i && !win[i][j]; k++)
                if (!win[i - k][j]) win[i][j] = 1;
            for (int k = 1; k <= j && !win[i][j]; k++)
                if (!win[i][j - k]) win[i][j] = 1;
        }
}

int main() {
    win[0][0] = 0;
    for (int i = 1; i <= 300; i++) win[i][0] = win[0][i] = 1;  // one number left is taken whole
    win[1][1] = win[2][2] = 1;
    solve(300, 300);

    int n, a1, a2, a3;
    if (scanf("%d", &n) != 1) return 0;
    if (n == 1) {
        if (scanf("%d", &a1) != 1) return 0;
        printf(a1 != 0 ? "Zentrak" : "Vollimar");
    } else if (n == 2) {
        if (scanf("%d %d", &a1, &a2) != 2) return 0;
        if (a1 < 0 || a1 > 300 || a2 < 0 || a2 > 300) {
            fprintf(stderr, "values %d %d are outside 0..300\n", a1, a2);
            return 2;
        }
        printf(win[a1][a2] ? "Zentrak" : "Vollimar");
    } else if (n == 3) {
        if (scanf("%d %d %d", &a1, &a2, &a3) != 3) return 0;
        printf((a1 ^ a2) == a3 ? "Vollimar" : "Zentrak");
    }
    return 0;
}
