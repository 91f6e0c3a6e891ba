// Drink mix share: the share of an ingredient, in percent, when equal volumes of n drinks are
// mixed: the mean of their percentages. Input: n (n >= 1), then n percentages.
// Output: the mean with six decimals, no newline. Cost: O(n).
#include <cstdio>

int n;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    double sum = 0;
    for (int i = 0; i < n; i++) {
        double p;
        if (scanf("%lf", &p) != 1) break;
        sum += p;
    }
    printf("%lf", sum / n);
    return 0;
}
