// Club visitor minimum: reads a log of entries '+' and exits '-' (one token, at most 49999) of a
// room whose starting and final occupancy are unknown, and prints with no newline the least
// number of people that explains it: the highest minus the lowest running balance, the empty
// prefix 0 included.
// Cost: one pass over the log.
#include <cctype>
#include <cstdio>

char d[50000];      // the log
int k, max, min;    // running balance, its highest and lowest values
int a, i;           // log length and position

int main() {
    if (scanf("%49999s", d) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the log is longer than 49999 characters\n");
        return 2;
    }
    while (d[a] != '\0') a++;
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
