// Winner by parity of the smaller count: each move removes one line of each of two directions
// (n and m lines); min(n, m) moves are made, so the first player, Tovrel, wins when that is odd.
// Input: "n m". Output: "Tovrel" or "Quenisa", no newline. Cost: constant.
#include <cstdio>

int n, m;

int main() {
    if (scanf("%d %d", &n, &m) != 2) return 0;
    int k = n < m ? n : m;
    printf(k % 2 != 0 ? "Tovrel" : "Quenisa");
    return 0;
}
