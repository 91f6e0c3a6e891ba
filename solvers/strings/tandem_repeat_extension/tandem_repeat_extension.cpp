// Tandem repeat after extension: the longest tandem repeat a string can hold once k free characters are appended.
// Keywords: tandem repeat, square string, repeated substring, string extension, wildcard
// characters, repeated twice, add k characters, longest repeat.
// Input: a string s, one token of 1 to 215 non-blank characters, then an integer k, 0 <= k <= 2147483647.
// Output: the length 2n of the longest tandem repeat (a piece whose first half equals its second half) the extended string can hold, 0 when none fits, with "%lld\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: half lengths n are tried from (len + k) / 2 down; for each, a run of n matching
// positions (equal letters, or a partner among the free characters) means n fits; once every
// partner is free the run's end is counted rather than walked.
// Cost: at most len positions for each half length tried; fewer than len half lengths are tried
// when k < len, and the first fits when k >= len: at most len^2 steps.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char s[216];
long long len;  // 64-bit with k, so that len + k cannot overflow
long long k;    // read wide, so that 4294967297 cannot wrap into range

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "tandem_repeat_extension: %s\n", what);
    exit(2);
}

int main() {
    // The length of s is taken from the bytes read, so that a NUL byte inside it is one more
    // character of s rather than its end.
    int from = 0, to = 0;
    if (scanf(" %n%215s%n", &from, s, &to) != 1) refuse("expected a string s");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("s is longer than 215 characters");
    if (scanf("%lld", &k) != 1) refuse("expected an integer k after s");
    if (k < 0 || k > 2147483647) {
        fprintf(stderr, "tandem_repeat_extension: k = %lld is outside 0..2147483647\n", k);
        exit(2);
    }
    len = to - from;

    long long total = len + k, n;
    for (n = total / 2; n >= 1; n--) {
        long long r = 0;
        bool fits = false;
        for (long long p = 0; p < total - n; p++) {
            // Positions at or beyond len are free and match anything: from the first partner
            // among them on, every position matches and the run only grows, one a position.
            if (p + n >= len) {
                fits = r + (total - n - p) >= n;
                break;
            }
            if (s[p] == s[p + n]) {
                if (++r == n) {
                    fits = true;
                    break;
                }
            } else {
                r = 0;
            }
        }
        if (fits) break;
    }
    printf("%lld\n", 2 * n);
    return 0;
}
