// Dice closeness tally: reads two guesses a and b (each 1..6) and prints how many of the six
// faces are strictly closer to a, equally close, and strictly closer to b, as "%d %d %d" with no
// newline.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

int a, b;  // the two guesses, as read

int main() {
    if (scanf("%d%d", &a, &b) != 2) return 0;
    int first = 0, tie = 0, second = 0;
    for (int i = 1; i <= 6; i++) {
        int da = abs(a - i), db = abs(b - i);
        if (da < db)
            first++;
        else if (da == db)
            tie++;
        else
            second++;
    }
    printf("%d %d %d", first, tie, second);
    return 0;
}
