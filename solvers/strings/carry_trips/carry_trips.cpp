// Carry trips count: trips of at most five objects of one kind needed to carry a row away in order.
// Keywords: carrying objects, trips, runs of equal characters, postcards and photos, grouping,
// trips to the closet, carry at most five, same kind, minimum trips, consecutive groups, run-length
// encoding, RLE.
// Input: the row as one token of 1 to 199 characters, each 'C' or 'P'.
// Output: the number of trips with "%d\n".
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the sum over runs of equal characters of ceil(run length / 5).
// Cost: one pass over the row.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cstdlib>

char row[200];  // the objects; row[length] is the terminator, so row[pos + 1] is always inside

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "carry_trips: %s\n", what);
    exit(2);
}

int main() {
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%199s%n", &from, row, &to) != 1) refuse("expected the row of objects");
    if ((int)strlen(row) != to - from) refuse("the row holds a NUL byte");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("the row is longer than 199 objects");
    for (int p = 0; row[p] != '\0'; p++)
        if (row[p] != 'C' && row[p] != 'P') refuse("an object is not 'C' or 'P'");
    int count = 0;
    for (int pos = 0; row[pos] != '\0'; pos++) {
        int i = 0;
        while (row[pos] == row[pos + 1] && i <= 4) pos++, i++;
        if (i == 5) pos--;  // six equal objects seen: the trip takes five
        count++;
    }
    printf("%d\n", count);
    return 0;
}
