// Tandem repeat after extension: reads a string s (one token of at most 215 characters) and a
// number k of freely chosen characters appended to it, and prints the length 2n of the longest
// tandem repeat (a piece whose first half equals its second half) the extended string can hold,
// or 0 when none fits. Output: "%lld\n".
// Cost: up to (len + k) / 2 half lengths, each checked in one pass: quadratic in len + k.
#include <cctype>
#include <cstdio>
#include <cstring>

char s[216];
long long len;  // 64-bit with k, so that len + k cannot overflow
int k;

int main() {
    if (scanf("%215s", s) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "s is longer than 215 characters\n");
        return 2;
    }
    if (scanf("%d", &k) != 1) return 0;
    len = (long long)strlen(s);

    long long total = len + k, n;
    for (n = total / 2; n >= 1; n--) {
        long long r = 0;
        bool fits = false;
        for (long long p = 0; p < total - n; p++) {
            // Positions at or beyond len are free and match anything.
            if (p + n >= len || s[p] == s[p + n]) {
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
