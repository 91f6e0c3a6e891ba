// Bus stop groups: n groups queue for buses of m places and board in queue order; a group that
// does not fit entirely into the current bus waits, with everyone behind it, for the next bus.
// Prints the number of buses needed.
// Input: "n m" (1 <= n, m <= 100), then n group sizes, each 1..m.
// Output: the number of buses, no newline. Cost: O(n).
#include <cstdio>

int n, m;
int freePlaces;  // free places in the current bus
int buses;

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    freePlaces = m;
    buses = 1;
    for (int i = 0; i < n; i++) {
        int a;
        if (scanf("%d", &a) != 1) break;
        if (freePlaces < a) {  // a full bus still counts until some group fails to fit
            buses = buses + 1;
            freePlaces = m;
        }
        freePlaces = freePlaces - a;
    }
    printf("%d", buses);
    return 0;
}
