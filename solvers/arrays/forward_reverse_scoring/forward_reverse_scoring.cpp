// Forward or reverse scoring: who scores more when one competitor solves n decaying tasks in
// the given order and the other in reverse, or "Tie".
// Keywords: contest, decaying points, task order, Limak, Radewoosh, scoring, penalty per minute.
// Input: "n c", 1 <= n <= 55, 0 <= c <= 2^31-1, then the n points and the n times, each an
// integer in -2^31..2^31-1.
// Output: "Grubo" (given order), "Falkenrud" (reverse order) or "Tie", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a task finished at minute T scores max(0, p_i - c*T); both work without pauses from
// minute 0; times and totals are 64-bit, the product c*T 128-bit.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int n, c;
int p[55];  // points
int t[55];  // times

// The task's score when finished at minute T, 0 when the decay has eaten it. The product c*T
// is formed in 128 bits: 55 times of up to 2^31 minutes at a rate near 2^31 exceed 64 bits.
static long long score(int i, long long T) {
    __int128 v = (__int128)p[i] - (__int128)c * T;
    return v > 0 ? (long long)v : 0;
}

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "forward_reverse_scoring: %s\n", what);
    exit(2);
}

// Reads one 32-bit field wide, so that 4294967297 cannot wrap into range.
static int readInt(const char *what) {
    long long v;
    if (scanf("%lld", &v) != 1) refuse(what);
    if (v < -2147483648LL || v > 2147483647LL) {
        fprintf(stderr, "forward_reverse_scoring: %lld is outside the 32-bit range\n", v);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("expected two integers n c");
    c = readInt("expected two integers n c");
    if (n < 1 || n > 55) {
        fprintf(stderr, "forward_reverse_scoring: n = %d is outside 1..55\n", n);
        exit(2);
    }
    if (c < 0) {
        fprintf(stderr, "forward_reverse_scoring: c = %d is negative\n", c);
        exit(2);
    }
    for (int i = 0; i < n; i++) p[i] = readInt("expected n points");
    for (int i = 0; i < n; i++) t[i] = readInt("expected n times");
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
