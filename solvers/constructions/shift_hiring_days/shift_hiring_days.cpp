// Shift hiring days: staff work m days then rest n days, repeating; prints how many people to hire
// and on which days so that from day 1 on at least k people work every day and someone works on
// both day d and day d + 1 for every d.
// Keywords: shift schedule, hiring plan, work and rest cycle, staffing, hand-over, rota, hiring
// employees, shifts, work days and rest days, key hand-over, staff schedule.
// Input: one or more triples "m n k" until the end of the input, each with 2 <= m <= 1000,
// 1 <= n <= m and 1 <= k <= 1000.
// Output: for each triple, the count and a newline, then the hiring days separated by blanks on
// one line ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// The answers for the triples before a broken one stay on standard output.
// Method: groups of k people hired a work period apart, each with one hand-over person on its last
// working day; for k = 1 a fixed short plan.
// Cost: O(k) per triple.
#include <cstdio>
#include <cstdlib>

int m, n, k;
int a[50000];  // hiring days
int h;         // days stored in a

// Appends day b to the schedule.
static void hire(int b) {
    if (h >= 50000) {  // cannot happen within the limits: at most three groups of k + 1
        fprintf(stderr, "shift_hiring_days: more than 50000 hires\n");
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

// Reads one integer of a triple into a 64-bit value and refuses it outside lo..hi.
static int readInt(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "shift_hiring_days: expected three integers m n k, %s missing\n", name);
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "shift_hiring_days: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

// True when only white space is left before the end of the input.
static bool atEnd() {
    int c;
    while ((c = getchar()) == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' ||
           c == '\f') {}
    if (c == EOF) return true;
    ungetc(c, stdin);
    return false;
}

int main() {
    for (int triples = 0; !(triples > 0 && atEnd()); triples++) {
        m = readInt("m", 2, 1000);
        n = readInt("n", 1, m);
        k = readInt("k", 1, 1000);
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
