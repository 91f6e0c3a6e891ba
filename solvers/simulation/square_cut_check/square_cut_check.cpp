// Square cut check: a square board of even side s has one marked cell at row x, column y (1-based).
// A broken cut along grid lines into two congruent halves that avoids the marked cell exists
// exactly when the cell is not one of the four central ones. Reads s, x, y and prints "YES" or
// "NO", with no newline after it.
// Cost: constant.
#include <cstdio>

int s, x, y;

int main() {
    if (scanf("%d%d%d", &s, &x, &y) != 3) return 0;
    int h = s / 2;  // the central rows and columns are h and h + 1
    if ((x != h && x != h + 1) || (y != h && y != h + 1))
        printf("YES");
    else
        printf("NO");
    return 0;
}
