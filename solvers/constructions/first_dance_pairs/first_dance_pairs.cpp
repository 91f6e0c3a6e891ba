// First dance pairs: the most dances for n boys and m girls when in every dance one of the pair
// dances for the first time.
// Keywords: dance schedule, boys and girls, pairs, party, first dance, maximum dances, dances,
// first time dancing, maximum number of dances.
// Input: two integers "n m", 1 <= n <= 100, 1 <= m <= 100.
// Output: the number of dances and a newline, then "boy girl" and a newline per dance.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: boy 1 with every girl, then every other boy with girl m.
// Cost: O(n + m).
#include <cstdio>

int boy[251], girl[251];  // the schedule, in order
int cnt;

int main() {
    long long N, M;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld%lld", &N, &M) != 2) {
        fprintf(stderr, "first_dance_pairs: expected two integers n m\n");
        return 2;
    }
    if (N < 1 || N > 100 || M < 1 || M > 100) {
        fprintf(stderr, "first_dance_pairs: n = %lld and m = %lld must lie in 1..100\n", N, M);
        return 2;
    }
    int n = (int)N, m = (int)M;
    for (int g = 1; g <= m; g++) {
        boy[cnt] = 1;
        girl[cnt] = g;
        cnt++;
    }
    for (int b = 2; b <= n; b++) {
        boy[cnt] = b;
        girl[cnt] = m;
        cnt++;
    }
    printf("%d\n", cnt);
    for (int i = 0; i < cnt; i++) printf("%d %d\n", boy[i], girl[i]);
    return 0;
}
