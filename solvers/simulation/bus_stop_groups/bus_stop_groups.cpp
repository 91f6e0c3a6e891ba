// Bus stop groups: how many buses of m places carry a queue of groups that board in order, a group
//   that does not fit waiting with everyone behind it for the next bus.
// Keywords: bus stop, queue, groups of people, bus capacity, boarding, groups at a bus stop, bus
// seats, number of buses, groups board in order.
// Input: two integers n m, 1 <= n <= 100 groups and 1 <= m <= 100 places a bus, then the n group
//   sizes, each 1..m.
// Output: the number of buses with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the groups board in order; a group that does not fit the current bus's free places starts
// a new bus.
// Cost: O(n).
#include <cstdio>
#include <cstdlib>

int n, m;
int freePlaces;  // free places in the current bus
int buses;

// Reads one value wide, so that 4294967297 cannot wrap into range, and refuses it outside lo..hi.
static int readValue(const char *name, long long lo, long long hi) {
    long long v;
    if (scanf("%lld", &v) != 1) {
        fprintf(stderr, "bus_stop_groups: expected n, m and n group sizes\n");
        exit(2);
    }
    if (v < lo || v > hi) {
        fprintf(stderr, "bus_stop_groups: %s = %lld is outside %lld..%lld\n", name, v, lo, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readValue("n", 1, 100);
    m = readValue("m", 1, 100);
    freePlaces = m;
    buses = 1;
    for (int i = 0; i < n; i++) {
        int a = readValue("a group size", 1, m);
        if (freePlaces < a) {  // a full bus still counts until some group fails to fit
            buses = buses + 1;
            freePlaces = m;
        }
        freePlaces = freePlaces - a;
    }
    printf("%d", buses);
    return 0;
}
