// Forward or reverse scoring: n tasks (1 <= n <= 55), task i worth p_i points and taking t_i
// minutes; a task finished at minute T scores max(0, p_i - c*T). "Grubo" solves them in the given
// order and "Falkenrud" in reverse, both without pauses from minute 0. Prints the name with the
// higher total, or "Tie", with no newline.
// Input: "n c" (c >= 0), the n points, the n times. Cost: O(n).
#include <cstdio>

int n, c;
int p[55];  // points
int t[55];  // times

// The task's score when finished at minute T, 0 when the decay has eaten it. The product c*T
// is formed in 128 bits: 55 times of up to 2^31 minutes at a rate near 2^31 exceed 64 bits.
static long long score(int i, long long T) {
    __int128 v = (__int128)p[i] - (__int128)c * T;
    return v > 0 ? (long long)v : 0;
}

int main() {
    if (scanf("%d%d", &n, &c) != 2) return 0;
    if (n < 0 || n > 55) {
        fprintf(stderr, "n = %d is outside 0..55\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++)
        if (scanf("%d", &p[i]) != 1) break;
    for (int i = 0; i < n; i++)
        if (scanf("%d", &t[i]) != 1) break;
    // 64-bit elapsed time and totals: sums of 55 values of up to 2^31 overflow 32 bits
    long long T = 0, first = 0, second = 0;
    for (int i = 0; i < n; i++) {
        T += t[i];
        first += score(i, T);
    }
    T = 0;
    for (int i = n - 1; i >= 0; i--) {  // every task, task 0 included
        T += t[i];
        second += score(i, T);
    }
    if (first == second)
        printf("Tie");
    else if (first > second)
        printf("Grubo");
    else
        printf("Falkenrud");
    return 0;
}
