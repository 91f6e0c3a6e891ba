// Club visitor minimum: the fewest people that explain a log of entries and exits of a room.
// Keywords: entries and exits, visitor log, running balance, prefix sums, plus and minus, minimum
// number of people, entries and leaves, plus minus log, club visitors.
// Input: the log as one token of 1 to 49999 characters, each '+' or '-'.
// Output: the least number of people, the highest minus the lowest running balance with the empty prefix 0 included, with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the running balance (+1 for an entry, -1 for an exit) is followed in one pass, keeping
// its highest and lowest values, 0 included; their difference is the answer.
// Cost: one pass over the log.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cstdlib>

char d[50000];    // the log
int k, max, min;  // running balance, its highest and lowest values
int a, i;         // log length and position

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "club_visitor_minimum: %s\n", what);
    exit(2);
}

int main() {
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%49999s%n", &from, d, &to) != 1) refuse("expected the log");
    if ((int)strlen(d) != to - from) refuse("the log holds a NUL byte");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("the log is longer than 49999 characters");
    for (; d[a] != '\0'; a++)
        if (d[a] != '+' && d[a] != '-') refuse("the log holds a character other than '+' and '-'");
    for (i = 0; i < a; i++) {
        if (d[i] == '+') {
            k++;
            if (k > max) max = k;
        } else {
            k--;
            if (k < min) min = k;
        }
    }
    printf("%d", max + (-min));
    return 0;
}
