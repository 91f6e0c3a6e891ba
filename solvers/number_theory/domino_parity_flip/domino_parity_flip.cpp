// Domino parity flip: reads n and n dominoes x y (upper and lower number) and prints, with puts,
// the fewest turns that make both the upper sum and the lower sum even: "0", "1" or "-1" when
// no number of turns works.
// Cost: one pass over the dominoes.
#include <cstdio>

int n;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    long long U = 0, L = 0;  // 64 bits: n sums of 32-bit numbers cannot overflow
    int mixed = 0;           // dominoes whose two numbers differ in parity
    for (int i = 0; i < n; i++) {
        int x, y;
        if (scanf("%d %d", &x, &y) != 2) return 0;
        U += x;
        L += y;
        if (((long long)x + y) % 2 != 0) mixed = 1;
    }
    // remainders of negative sums are -1 when odd, so test against 0
    if (U % 2 == 0 && L % 2 == 0)
        puts("0");
    else if (U % 2 != 0 && L % 2 != 0 && mixed)
        puts("1");  // turning a mixed domino changes the parity of both sums
    else
        puts("-1");
    return 0;
}
