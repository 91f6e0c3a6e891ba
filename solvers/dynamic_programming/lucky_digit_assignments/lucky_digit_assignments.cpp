// Assignments ranked by lucky-digit counts: the ways to give seven participants, one of them
//   distinguished, distinct numbers from 1..m so that the distinguished number has more lucky
//   digits (4 and 7) than the six others' numbers together, modulo 1000000007.
// Keywords: lucky digits, lucky numbers, elections, digit DP, counting assignments, parties,
// assignments modulo.
// Input: one integer m, 1 <= m <= 2147483647.
// Output: the count modulo 1000000007 with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a digit DP counts the numbers of each lucky count; an enumeration of the six others'
//   lucky counts gives the ordered ways for each sum.
// Cost: a digit DP of 11 x 11 x 2 states, then at most 10^6 six-tuples of lucky counts.
#include <cstdio>
#include <cstdlib>
#include <cstring>

const long long MOD = 1000000007;

int m;                    // upper end of the range
long long pw[11];         // pw[a] = 10^a
long long dp[11][11][2];  // memo of solve; -1 when not yet computed
long long num[11];        // num[b] = how many numbers in 1..m have lucky count b
long long dp2[100];       // ordered ways for the six others, by the sum of their lucky counts

// Ways to fill digit positions a..0 with exactly b lucky digits without exceeding m;
// c = 1 once a more significant digit was placed below m's digit.
long long solve(int a, int b, int c) {
    if (b < 0) return 0;
    if (a == -1) return b == 0 ? 1 : 0;
    if (dp[a][b][c] >= 0) return dp[a][b][c];
    int hi = c == 1 ? 9 : (int)((m / pw[a]) % 10);
    long long sum = 0;
    for (int i = 0; i <= hi; i++) {
        int nb = (i == 4 || i == 7) ? b - 1 : b;
        int nc = i < hi ? 1 : c;
        sum += solve(a - 1, nb, nc);
    }
    dp[a][b][c] = sum;
    return sum;
}

// Falling factorial a (a-1) ... (a-count+1) modulo MOD.
long long get_p(int a, int count) {
    long long r = 1;
    for (int i = 0; i < count; i++) r = r * (a - i) % MOD;
    return r;
}

int main() {
    long long wide;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wide) != 1) {
        fprintf(stderr, "lucky_digit_assignments: expected one integer m\n");
        return 2;
    }
    if (wide < 1 || wide > 2147483647) {
        fprintf(stderr, "lucky_digit_assignments: m = %lld is outside 1..2147483647\n", wide);
        return 2;
    }
    m = (int)wide;
    pw[0] = 1;
    for (int a = 1; a <= 10; a++) pw[a] = 10 * pw[a - 1];
    memset(dp, -1, sizeof dp);

    for (int b = 0; b <= 10; b++) num[b] = solve(10, b, 0);
    num[0] -= 1;  // the number 0 is not in the range

    int l[7];
    for (l[1] = 0; l[1] <= 9; l[1]++)
        for (l[2] = 0; l[2] <= 9; l[2]++)
            for (l[3] = 0; l[3] <= 9; l[3]++) {
                if (l[1] + l[2] + l[3] > 11) continue;
                for (l[4] = 0; l[4] <= 9; l[4]++)
                    for (l[5] = 0; l[5] <= 9; l[5]++) {
                        if (l[1] + l[2] + l[3] + l[4] + l[5] > 11) continue;
                        for (l[6] = 0; l[6] <= 9; l[6]++) {
                            int s = l[1] + l[2] + l[3] + l[4] + l[5] + l[6];
                            if (s > 11) continue;
                            int counter[10] = {0};
                            for (int i = 1; i <= 6; i++) counter[l[i]]++;
                            long long w = 1;
                            for (int d = 0; d <= 9; d++)
                                w = get_p((int)num[d], counter[d]) * w % MOD;
                            dp2[s] = (dp2[s] + w) % MOD;
                        }
                    }
            }

    long long ans = 0;
    for (int p = 1; p <= 10; p++) {
        long long below = 0;
        for (int s = 0; s < p; s++) below += dp2[s];
        below %= MOD;
        ans = (ans + below * num[p]) % MOD;
    }
    printf("%d\n", (int)ans);
    return 0;
}
