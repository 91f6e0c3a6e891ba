// Cube pyramid height: level i of the pyramid (from the top, starting at 1) needs 1 + 2 + ... + i
// cubes. Reads n > 0 and prints, with no newline, the greatest number of complete levels that n
// cubes allow.
// Cost: about (6n)^(1/3) levels, under 2400 for n < 2^31; the running cost stays below 3*10^6.
#include <cstdio>

int n;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    int left = n, cost = 1, level = 1;
    while (left >= cost) {
        left -= cost;
        level++;
        cost += level;  // level i costs i more cubes than level i - 1
    }
    printf("%d", level - 1);
    return 0;
}
