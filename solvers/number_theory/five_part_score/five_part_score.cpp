// Score from five timed parts and two adjustments: part i (worth 500i) scores
// max(150i, (500 - 2mi)i - 50wi) for completion time mi and wi failed attempts, never below three
// tenths of its worth; each bonus adds 100 and each penalty takes 50.
// Input: m1..m5, w1..w5, then "hs hu" (non-negative, small enough for 32 bits).
// Output: the total, no newline. Cost: constant.
#include <cstdio>

int m[6], w[6];  // completion times and failed attempts of parts 1..5
int hs, hu;      // bonus and penalty counts

int max(int a, int b) { return a > b ? a : b; }

int main() {
    for (int i = 1; i <= 5; i++)
        if (scanf("%d", &m[i]) != 1) return 0;
    for (int i = 1; i <= 5; i++)
        if (scanf("%d", &w[i]) != 1) return 0;
    if (scanf("%d %d", &hs, &hu) != 2) return 0;
    int total = 0;
    // (500 - 2mi)i is (1 - mi/250) * 500i exactly; 150i is three tenths of 500i.
    for (int i = 1; i <= 5; i++) total += max(150 * i, (500 - 2 * m[i]) * i - 50 * w[i]);
    total += 100 * hs - 50 * hu;
    printf("%d", total);
    return 0;
}
