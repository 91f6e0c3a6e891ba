// Distinct four colours: reads the colours of four objects and prints how many of them must be
// replaced so that all four colours differ (4 minus the number of distinct colours), with no
// newline after it. Sorts the four values and counts equal neighbours.
// Cost: constant.
#include <cstdio>

int colours[4];  // positions 0..3, as read
int equalPairs;  // equal neighbours after sorting

int main() {
    for (int i = 0; i < 4; i++) scanf("%d", &colours[i]);
    for (int q = 0; q <= 2; q++)
        for (int r = 0; r <= 2 - q; r++)
            if (colours[r] >= colours[r + 1]) {
                int tmp = colours[r];
                colours[r] = colours[r + 1];
                colours[r + 1] = tmp;
            }
    for (int r = 0; r <= 2; r++)
        if (colours[r] == colours[r + 1]) equalPairs++;
    printf("%d", equalPairs);
    return 0;
}
