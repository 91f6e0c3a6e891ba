// Forward or reverse scoring: which of two competitors scores more on tasks whose points decay,
// one solving them in the given order and the other in reverse.
// Keywords: contest scoring, decaying points, task order, reverse order, penalty per minute, two
// contestants, points decrease with time, solving in order, solving in reverse, who wins.
// Input: two integers n c, 1 <= n <= 55, 0 <= c <= 2147483647, then the n points p_i, then the
// n times t_i, each in -2147483648..2147483647.
// Output: "Grubo" (the given order scores more), "Falkenrud" (the reverse order scores more) or
// "Tie", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a task finished at minute T scores max(0, p_i - c*T); both work without pauses from
// minute 0 and the two totals are compared.
// Cost: O(n).
#include <cerrno>
#include <cstdio>
#include <cstdlib>

int n, c;
int p[55];  // points
int t[55];  // times

// Reads one integer of the instance; refuses it when missing, unreadable or outside lo..hi. It is
// read into 64 bits so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "forward_reverse_scoring: expected an integer %s\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "forward_reverse_scoring: %s = %lld is outside %lld..%lld\n", name, v, lo,
                hi);
        exit(2);
    }
    return (int)v;
}

// The task's score when finished at minute T, 0 when the decay has eaten it. Formed in 128 bits:
// 55 times of up to 2^31 minutes at a rate near 2^31 exceed 64 bits, either way.
static __int128 score(int i, long long T) {
    __int128 v = (__int128)p[i] - (__int128)c * T;
    return v > 0 ? v : 0;
}

int main() {
    n = readInt("n", 1, 55);
    c = readInt("c", 0, 2147483647);
    for (int i = 0; i < n; i++) p[i] = readInt("p_i", -2147483648LL, 2147483647);
    for (int i = 0; i < n; i++) t[i] = readInt("t_i", -2147483648LL, 2147483647);
    // 64-bit elapsed time and 128-bit totals: sums of 55 scores of up to 2^68 overflow 64 bits
    long long T = 0;
    __int128 first = 0, second = 0;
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
