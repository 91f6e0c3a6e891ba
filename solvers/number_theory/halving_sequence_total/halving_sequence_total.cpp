// Total over a halving sequence: n words give the bits of x, lowest bit first ("half" for a 0,
// any other word for a 1); the sum of p * (y / 2), with y / 2 the exact half, over
// y = x, x / 2, x / 4, ... down to the last positive term.
// Keywords: halving sequence, binary digits, half, price total, bits from words, halving, half of
// what is left, total money, half and halfplus.
// Input: "n p", then n words (runs of 1..23 non-blank characters); 1 <= n <= 48, p an even
// integer in -2^31..2^31-1 with |p| * 2^n < 2^53.
// Output: the total with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: x read off the bits, then halved step by step; every amount is exact in double
// precision.
// Cost: O(n).
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int bit[48];    // bit[i] is bit i of x; capacity: n <= 48
char word[24];  // one word; capacity: 23 characters
int n, p;       // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "halving_sequence_total: %s\n", what);
    exit(2);
}

int main() {
    long long n64, p64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld", &n64, &p64) != 2) refuse("expected two integers n p");
    if (n64 < 1 || n64 > 48) refuse("n is outside 1..48");
    if (p64 < INT_MIN || p64 > INT_MAX || p64 % 2 != 0) refuse("p is not an even 32-bit integer");
    if ((p64 < 0 ? -p64 : p64) >= (1LL << 53) >> n64) refuse("|p| * 2^n is not below 2^53");
    n = (int)n64, p = (int)p64;
    for (int i = 0; i < n; i++) {
        if (scanf("%23s", word) != 1) refuse("expected n words");
        int next = getchar();  // a word that fills the buffer must end right there
        if (next != EOF && !isspace(next)) refuse("a word is longer than 23 characters");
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
