// Weekly reading finish: the day of the week on which a book is finished, read from a Monday on
//   with a fixed number of pages each weekday.
// Keywords: reading schedule, book pages, days of the week, weekly plan, Monday to Sunday, reading
// a book, pages per day, day of the week, finish the book, weekly schedule.
// Input: the number of pages 1 <= n <= 1000, then seven page counts Monday to Sunday, each
//   0..1000, at least one of them positive.
// Output: the day, 1 (Monday) to 7 (Sunday), on which the last page is read, with "%d", no
//   newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the week is walked day by day, Monday after Sunday, taking each day's pages off n until a
// day's pages cover what is left.
// Cost: at most 7n days walked.
#include <cstdio>
#include <cstdlib>

int n;
int pages[8];  // pages read on day 1..7

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "weekly_reading_finish: expected n and seven page counts\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "weekly_reading_finish: %s = %lld is outside %lld..%lld\n", name, v, lo,
                hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 1000);
    int week = 0;  // pages of a whole week; 0 would leave the book unfinished for ever
    for (int d = 1; d <= 7; d++) {
        pages[d] = readValue("a page count", 0, 1000);
        week += pages[d];
    }
    if (week == 0) {
        fprintf(stderr,
                "weekly_reading_finish: every page count is 0, so the book is never finished\n");
        return 2;
    }
    for (int d = 1;; d = d % 7 + 1) {
        if (pages[d] >= n) {
            printf("%d", d);
            break;
        }
        n -= pages[d];
    }
    return 0;
}
