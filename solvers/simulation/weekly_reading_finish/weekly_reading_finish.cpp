// Weekly reading finish: a book of n pages (1 <= n <= 1000) is read from a Monday on, following a
// weekly schedule of pages per day (0..1000 each, at least one day positive). Reads n and the seven
// counts Monday to Sunday and prints the day, 1 (Monday) to 7 (Sunday), on which the last page is
// read, with no newline.
// Cost: at most 7n days walked.
#include <cstdio>

int n;
int pages[8];  // pages read on day 1..7

int main() {
    if (scanf("%d", &n) != 1) return 0;
    for (int d = 1; d <= 7; d++)
        if (scanf("%d", &pages[d]) != 1) return 0;
    for (int d = 1;; d = d % 7 + 1) {
        if (pages[d] >= n) {
            printf("%d", d);
            break;
        }
        n -= pages[d];
    }
    return 0;
}
