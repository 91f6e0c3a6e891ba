// Triangular number test: whether n = j(j + 1)/2 for some positive integer j.
// Keywords: triangular numbers, figurate numbers, sum 1 + 2 + ... + j, triangle of dots, triangular
// number, sum of first j numbers, triangle numbers, j(j+1)/2.
// Input: one integer n, 1 <= n <= 126253 (the last table entry).
// Output: "YES" or "NO", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a scan of the table of the first 502 triangular numbers.
// Cost: a scan of a 502-entry table.
#include <cerrno>
#include <cstdio>

int tri[502];  // tri[i] = (i + 1)(i + 2)/2: 1, 3, 6, ..., 126253
int n;         // the instance, as read

int main() {
    long long v;  // read into 64 bits so that a number too long for 32 bits cannot wrap into range
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "triangular_test: expected one integer n\n");
        return 2;
    }
    if (v < 1 || v > 126253) {
        fprintf(stderr, "triangular_test: n = %lld is outside 1..126253\n", v);
        return 2;
    }
    n = (int)v;
    for (int i = 0; i < 502; i++) tri[i] = (i + 1) * (i + 2) / 2;
    for (int i = 0; i < 502; i++)
        if (tri[i] == n) {
            printf("YES");
            return 0;
        }
    printf("NO");
    return 0;
}
