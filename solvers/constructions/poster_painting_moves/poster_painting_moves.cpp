// Poster painting moves: a painter on a ladder in front of square k paints a slogan of n characters
// (1 <= k <= n <= 100) on squares 1..n; each hour moves the ladder one square or paints one.
// The plan goes to the nearer end first, then walks to the other end painting every square.
// Input: "n k", then the slogan. Output: one action per line: "PRINT c", "LEFT" or "RIGHT".
// Cost: O(n).
#include <cstdio>

char slogan[102];

int main() {
    int n, k;
    if (scanf("%d%d", &n, &k) != 2 || scanf("%101s", slogan) != 1) return 0;
    if (n < 1 || n > 100) {
        fprintf(stderr, "n = %d is outside 1..100\n", n);
        return 2;
    }
    if (k == n) {
        printf("PRINT %c\n", slogan[n - 1]);
        for (int i = n - 1; i >= 1; i--) printf("LEFT\nPRINT %c\n", slogan[i - 1]);
    } else if (k == 1) {
        printf("PRINT %c\n", slogan[0]);
        for (int i = 2; i <= n; i++) printf("RIGHT\nPRINT %c\n", slogan[i - 1]);
    } else if (n - k < k) {  // the right end is strictly nearer
        for (int i = 0; i < n - k; i++) printf("RIGHT\n");
        printf("PRINT %c\n", slogan[n - 1]);
        for (int i = n - 1; i >= 1; i--) printf("LEFT\nPRINT %c\n", slogan[i - 1]);
    } else {
        for (int i = 0; i < k - 1; i++) printf("LEFT\n");
        printf("PRINT %c\n", slogan[0]);
        for (int i = 2; i <= n; i++) printf("RIGHT\nPRINT %c\n", slogan[i - 1]);
    }
    return 0;
}
