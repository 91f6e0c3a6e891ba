// Winner of the shared-decrement number game: who wins when a move lowers one number, or all of
//   them by the same amount, and whoever cannot move loses; "Zentrak" moves first, "Vollimar"
//   second.
// Keywords: combinatorial game, Nim, Wythoff's game, winning positions, decrement game, number
// game, decrease one number or all, who wins, game theory, winning strategy, Sprague-Grundy.
// Input: the count n, 1 <= n <= 3, then n values, each 0..299.
// Output: the winner's name, "Zentrak" or "Vollimar", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: one number is won unless 0; two are settled by a table of winning positions; three by
//   the exclusive-or rule.
// Cost: the table, about 300^3 steps.
#include <cstdio>
#include <cstdlib>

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

    long long n, a[3] = {0, 0, 0};  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &n) != 1) {
        fprintf(stderr, "decrement_game_winner: expected the count n and n values\n");
        return 2;
    }
    if (n < 1 || n > 3) {
        fprintf(stderr, "decrement_game_winner: n = %lld is outside 1..3\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++) {
        if (scanf("%lld", &a[i]) != 1) {
            fprintf(stderr, "decrement_game_winner: expected %lld values\n", n);
            return 2;
        }
        if (a[i] < 0 || a[i] > 299) {
            fprintf(stderr, "decrement_game_winner: the value %lld is outside 0..299\n", a[i]);
            return 2;
        }
    }
    int a1 = (int)a[0], a2 = (int)a[1], a3 = (int)a[2];
    if (n == 1)
        printf(a1 != 0 ? "Zentrak" : "Vollimar");
    else if (n == 2)
        printf(win[a1][a2] ? "Zentrak" : "Vollimar");
    else
        printf((a1 ^ a2) == a3 ? "Vollimar" : "Zentrak");
    return 0;
}
