// Hopscotch square: the number of the court square strictly containing a stone (x, y).
// Keywords: hopscotch, court, stone, squares in rows, point in square, which square, classics game.
// Input: three integers "a x y"; 1 <= a <= 100, -1000000 <= x <= 1000000 and 0 <= y <= 1000000
// place a stone, and any other integer values (however long) answer -1.
// Output: the square's number, or -1 on a border, outside the court or out of range; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: squares of side a are stacked in rows from y = 0: rows 1 and 2 hold one centred square,
// then odd rows hold two side by side and even rows one centred square; numbered bottom up, left
// to right.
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


int a, x, y;

int main() {
    long long A, X, Y;  // read wide, so that 4294967297 cannot wrap into range
    int ga = scanLL(&A), gx = ga == 0 ? 0 : scanLL(&X), gy = gx == 0 ? 0 : scanLL(&Y);
    if (ga == 0 || gx == 0 || gy == 0) {
        fprintf(stderr, "hopscotch_square: expected three integers a x y\n");
        return 2;
    }
    if (ga < 0 || gx < 0 || gy < 0 || A < 1 || A > 100 || X < -1000000 || X > 1000000 || Y < 0 || Y > 1000000) { printf("-1"); return 0; }
    a = (int)A;
    x = (int)X;
    y = (int)Y;
    if (x <= -a || x >= a) { printf("-1"); return 0; }
    if (y % a == 0) { printf("-1"); return 0; }  // on a horizontal border
    int row = y / a + 1;
    int ax = x < 0 ? -x : x;
    if (row == 1) {
        if (2 * ax < a) printf("1"); else printf("-1");
    } else if (row % 2 == 0) {
        if (2 * ax < a) printf("%d", row + row / 2 - 1); else printf("-1");
    } else {
        if (x == 0) printf("-1");  // the border between the two squares
        else if (x < 0) printf("%d", row + row / 2 - 1);
        else printf("%d", row + row / 2);
    }
    return 0;
}
