// Carry trips count: reads a row of objects of two kinds ('C' and 'P', one token, at most 199)
// and prints "%d\n" trips, each carrying at most five objects of one kind in row order: the sum
// over runs of equal characters of ceil(run length / 5).
// Cost: one pass over the row.
#include <cctype>
#include <cstdio>

char row[200];  // the objects; row[length] is the terminator, so row[pos + 1] is always inside

int main() {
    if (scanf("%199s", row) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the row is longer than 199 objects\n");
        return 2;
    }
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
