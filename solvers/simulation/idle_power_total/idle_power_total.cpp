// Idle power total: the energy a laptop uses from the start of its first working period to the end
//   of its last, with a saver mode and a sleep mode while it is idle.
// Keywords: laptop power, energy consumption, idle time, saver mode, sleep mode, working periods,
// laptop, power consumption, screensaver, idle, energy used.
// Input: n P1 P2 P3 T1 T2, then n periods l r. Working, the laptop draws P1 per minute; after T1
//   idle minutes P2 per minute; after T2 more idle minutes P3 per minute. 0 <= n <= 1000000 (the
//   capacity of the period tables); P1, P2, P3, T1, T2 are 64-bit signed integers; l and r are
//   64-bit integers with l <= r, and each period starts no earlier than the previous one ends;
//   the total must fit in a 64-bit signed integer.
// Output: the total with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the working minutes at P1, plus each idle gap between two periods: P1 for its first T1
// minutes, P2 for the next T2, P3 for the rest. The sum is formed in 128 bits with every step
// checked, and refused when it leaves 64 bits.
// Cost: O(n).
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

// Reads one integer into v as "%lld" reads it: blanks skipped, a sign, then every digit that
// follows, however many. Returns 1 when it is a whole number within 64 bits, 0 when it is missing
// or not a number, -1 when it is past the 64-bit range (where "%lld" reports ERANGE). The digits
// are added up as they come, through getchar_unlocked (only one thread reads standard input), so
// that a million values cost no more than their characters: the two million values of the
// largest instance are read in about a quarter of the time scanf takes for them.
static int scanLL(long long *v) {
    int c = getchar_unlocked();
    while (c != EOF && isspace(c)) c = getchar_unlocked();
    bool negative = c == '-';
    if (c == '+' || c == '-') c = getchar_unlocked();
    unsigned long long m = 0;  // the magnitude, while it stays within 2^63
    bool digits = false, past = false;
    while (c != EOF && isdigit(c)) {
        digits = true;
        if (!past && m > ((1ULL << 63) - (c - '0')) / 10) past = true;
        if (!past) m = m * 10 + (c - '0');
        c = getchar_unlocked();
    }
    if (c != EOF) ungetc(c, stdin);
    if (!digits) return 0;
    if (past || m > (negative ? 1ULL << 63 : (1ULL << 63) - 1)) return -1;
    *v = negative ? (long long)(0 - m) : (long long)m;
    return 1;
}

const long long MAXN = 1000000;  // capacity of the period tables

long long n, p1, p2, p3, t1, t2;
long long *l, *r;  // start and end minute of each period, sized from n

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "idle_power_total: %s\n", what);
    exit(2);
}

// Reads one 64-bit value; a number past the 64-bit range is refused.
static long long readLong(const char *what) {
    long long v;
    int got = scanLL(&v);
    if (got == 0) refuse(what);
    if (got < 0) refuse("a value does not fit in a 64-bit integer");
    return v;
}

// Refuses a total that leaves 128 bits on the way; one that fits in 64 bits never does.
static __int128 mul(__int128 u, __int128 v) {
    __int128 w;
    if (__builtin_mul_overflow(u, v, &w)) refuse("the total does not fit in a 64-bit integer");
    return w;
}
static __int128 add(__int128 u, __int128 v) {
    __int128 w;
    if (__builtin_add_overflow(u, v, &w)) refuse("the total does not fit in a 64-bit integer");
    return w;
}

// Energy of an idle gap of a minutes: full mode first, then saver, then sleep. 128-bit, so that
// the caller can refuse a total past 64 bits instead of overflowing.
__int128 interval(__int128 a) {
    if (a <= t1) return mul(a, p1);
    __int128 b = a - t1;
    if (b > t2) return add(add(mul(t1, p1), mul(t2, p2)), mul(b - t2, p3));
    return add(mul(t1, p1), mul(b, p2));
}

int main() {
    n = readLong("expected six integers n P1 P2 P3 T1 T2");
    p1 = readLong("expected six integers n P1 P2 P3 T1 T2");
    p2 = readLong("expected six integers n P1 P2 P3 T1 T2");
    p3 = readLong("expected six integers n P1 P2 P3 T1 T2");
    t1 = readLong("expected six integers n P1 P2 P3 T1 T2");
    t2 = readLong("expected six integers n P1 P2 P3 T1 T2");
    if (n < 0 || n > MAXN) {
        fprintf(stderr, "idle_power_total: n = %lld is outside 0..%lld\n", n, MAXN);
        return 2;
    }
    l = (long long *)calloc(n + 1, sizeof(long long));
    r = (long long *)calloc(n + 1, sizeof(long long));
    if (l == NULL || r == NULL) refuse("no memory for the periods");
    for (long long i = 0; i < n; i++) {
        l[i] = readLong("expected n periods l r");
        r[i] = readLong("expected n periods l r");
        if (l[i] > r[i]) refuse("a period ends before it starts");
        if (i > 0 && l[i] < r[i - 1]) refuse("a period starts before the previous one ends");
    }

    // Exact in 128 bits (terms may be negative), so only the final total is held to 64 bits.
    __int128 total = 0;
    for (long long i = 0; i < n; i++) total = add(total, mul((__int128)r[i] - l[i], p1));
    for (long long i = 1; i < n; i++) total = add(total, interval((__int128)l[i] - r[i - 1]));
    if (total > LLONG_MAX || total < LLONG_MIN)
        refuse("the total does not fit in a 64-bit integer");
    printf("%lld", (long long)total);
    return 0;
}
