// Letter distance target: reads n, k and a word s of n lowercase letters, and prints a word of the
// same length at letter distance exactly k from s (sum over positions of the alphabet distance),
// or "-1" when none exists, as a line. Letters change greedily from the left, each towards the
// farther end of the alphabet.
// Cost: one pass over the word.
#include <cctype>
#include <cstdio>
#include <cstdlib>

int n, k;   // k: the distance still to cover
char *s;    // n + 2 characters, sized from n

int main() {
    if (scanf("%d %d", &n, &k) != 2) return 0;
    if (n < 1) {
        fprintf(stderr, "n = %d is below 1\n", n);
        return 2;
    }
    s = (char *)calloc((size_t)n + 2, 1);
    if (s == nullptr) {
        fprintf(stderr, "no memory for a word of %d letters\n", n);
        return 2;
    }
    char format[24];
    snprintf(format, sizeof format, "%%%llds", (long long)n + 1);  // the width keeps the token in s
    if (scanf(format, s) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the word is longer than n + 1 = %lld characters\n", (long long)n + 1);
        return 2;
    }

    for (int i = 0; k > 0 && i < n; i++) {
        int up = 'z' - s[i], down = s[i] - 'a';
        if (up < down) {
            if (k < down) {
                s[i] = (char)(s[i] - k);
                k = 0;
            } else {
                k -= down;
                s[i] = 'a';
            }
        } else {
            if (k < up) {
                s[i] = (char)(s[i] + k);
                k = 0;
            } else {
                k -= up;
                s[i] = 'z';
            }
        }
    }
    if (k == 0)
        puts(s);
    else
        puts("-1");
    return 0;
}
