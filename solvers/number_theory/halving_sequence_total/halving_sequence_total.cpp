// Total over a halving sequence: n words give the bits of x, lowest bit first ("half" for a 0,
// any other word for a 1); prints the sum of p * (y / 2), with y / 2 the exact half, over
// y = x, x / 2, x / 4, ... down to the last positive term.
// Input: "n p" (1 <= n <= 48, p even, p * 2^n < 2^53), then n words. Output: the total, no
// newline. Cost: O(n).
#include <cstdio>
#include <cstring>

int bit[48];    // bit[i] is bit i of x; capacity: n <= 48
char word[24];  // one word, truncated to 23 characters
int n, p;       // the instance, as read

int main() {
    if (scanf("%d %d", &n, &p) != 2) return 0;
    if (n < 0 || n > 48) {
        fprintf(stderr, "n = %d is outside 0..48\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++) {
        // The rest of an over-long word is skipped, so that it still counts as a single word.
        if (scanf("%23s%*[^ \t\n\v\f\r]", word) != 1) break;
        bit[i] = strcmp(word, "half") != 0;
    }
    long long x = 0;
    for (int i = n - 1; i >= 0; i--) x = 2 * x + bit[i];
    long long total = 0;
    // Every amount stays below 2^53 and the halves of even p are whole, so double is exact here.
    while (x > 0) {
        total = (long long)(total + p * (x / 2.0));
        x = x / 2;
    }
    printf("%lld", total);
    return 0;
}
