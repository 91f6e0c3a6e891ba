// Sock days: starting with n pairs of socks, one pair is worn and thrown away each day, and every
// m-th day a new pair is bought in the evening. Prints how many consecutive days have clean socks.
// Input: n and m (1 <= n <= 100, 2 <= m <= 100).
// Output: the number of days, no newline. Cost: fewer than 2n loop turns.
#include <cstdio>

int n, m;
int day;    // the current day, from 1
int count;  // days lived so far

int main() {
    if (scanf("%d%d", &n, &m) != 2) return 0;
    day = 1;
    count = 0;
    while (n > 0) {
        count = count + 1;
        if (day % m != 0) n = n - 1;  // on day m, 2m, ... the pair worn is replaced that evening
        day = day + 1;
    }
    printf("%d", count);
    return 0;
}
