// Drop a digit: the largest value a balance s can take by deleting its last digit, deleting the
// digit before the last, or staying unchanged.
// Keywords: bank balance, delete a digit, negative balance, remove last digit, largest value,
// remove a digit, delete last digit, maximize balance, negative number.
// Input: one integer s, -2^63 <= s <= 2^63 - 1.
// Output: the largest value with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a non-negative balance is printed as it is; a negative one takes the larger of s / 10
// (the last digit deleted) and (s / 100) * 10 + s % 10 (the digit before it deleted).
// Cost: constant.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// Reads one integer into v as "%lld" reads it ("%lli" with base 0): blanks skipped, a sign, then
// every character that can continue the number, however many. Returns 1 when it is a whole number
// within 64 bits, 0 when it is missing or not a number, -1 when it is past the 64-bit range.
// strtoll reports that range on every C library, while "%lld" wraps some numbers past 2^63 on
// others (the WebAssembly build's). Characters come through getchar_unlocked, which is faster
// and safe here: only one thread reads standard input.
static int scanLL(long long *v, int base = 10) {
    std::string t;
    int c = getchar_unlocked();
    while (c != EOF && isspace(c)) c = getchar_unlocked();
    if (c == '+' || c == '-') {
        t += (char)c;
        c = getchar_unlocked();
    }
    while (c != EOF && (isdigit(c) || (base == 0 && (isxdigit(c) || c == 'x' || c == 'X')))) {
        t += (char)c;
        c = getchar_unlocked();
    }
    if (c != EOF) ungetc(c, stdin);
    char *end;
    errno = 0;
    *v = strtoll(t.c_str(), &end, base);
    if (end == t.c_str() || *end != '\0') return 0;
    return errno == ERANGE ? -1 : 1;
}


long long s;  // the balance, as read

int main() {
    if (scanLL(&s) != 1) {
        fprintf(stderr, "drop_a_digit: expected one integer s, -2^63 <= s <= 2^63 - 1\n");
        return 2;
    }
    if (s >= 0) {
        printf("%lld", s);  // deleting digits cannot make a non-negative number larger
        return 0;
    }
    long long p = s / 10;                  // last digit deleted
    long long q = (s / 100) * 10 + s % 10;  // digit before the last deleted; s % 10 <= 0 here
    printf("%lld", p > q ? p : q);
    return 0;
}
