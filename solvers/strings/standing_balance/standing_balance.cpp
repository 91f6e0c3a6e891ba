// Standing balance: fewest changes that make exactly half of a row stand, and one resulting row.
// Keywords: sitting and standing, hamsters, balance a row, half and half, minimum changes, half
// standing half sitting, stand up, sit down, balance the row.
// Input: an even integer n, 2 <= n <= 214, then the arrangement as one token of exactly n characters, each 'x' (seated) or 'X' (standing).
// Output: the number of changes on a line, then the arrangement with the leftmost positions of the surplus kind changed, no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the seated and the standing are counted; the surplus kind's leftmost positions are
// changed until the two counts are equal, and each change counted.
// Cost: two passes over n positions.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int n;
char row[216];   // the arrangement, changed in place
int sit, stand;  // numbers of 'x' and 'X' among the first n positions
int changes;

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "standing_balance: %s\n", what);
    exit(2);
}

int main() {
    long long wideN;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld", &wideN) != 1) refuse("expected an integer n");
    if (wideN < 2 || wideN > 214 || wideN % 2 != 0) {
        fprintf(stderr, "standing_balance: n = %lld is not an even number in 2..214\n", wideN);
        exit(2);
    }
    n = (int)wideN;
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%215s%n", &from, row, &to) != 1) refuse("expected the arrangement after n");
    if ((int)strlen(row) != to - from) refuse("the arrangement holds a NUL byte");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("the arrangement is longer than 215 characters");
    if ((int)strlen(row) != n) refuse("the arrangement does not hold exactly n positions");
    for (int i = 0; i < n; i++)
        if (row[i] != 'x' && row[i] != 'X') refuse("a position is not 'x' or 'X'");

    for (int i = 0; i < n; i++) {
        if (row[i] == 'x')
            sit++;
        else if (row[i] == 'X')
            stand++;
    }
    // The walks stay within the n positions even if the counts never meet.
    if (stand < sit) {
        for (int i = 0; i < n && sit != stand; i++)
            if (row[i] == 'x') {
                row[i] = 'X';
                sit--, stand++, changes++;
            }
    } else if (stand > sit) {
        for (int i = 0; i < n && sit != stand; i++)
            if (row[i] == 'X') {
                row[i] = 'x';
                stand--, sit++, changes++;
            }
    }
    printf("%d\n", changes);
    printf("%s", row);
    return 0;
}
