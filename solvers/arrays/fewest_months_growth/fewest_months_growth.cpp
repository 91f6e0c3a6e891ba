// Fewest months for growth: given a target k and the growth of each of the twelve months, prints
// the fewest months whose growths sum to at least k (largest growths first), or -1 when all
// twelve fall short. Input: k (0..100), then twelve growths (each 0..100).
// Output: "0\n", "-1\n" or the count and a newline. Cost: sorting twelve values.
#include <cstdio>
#include <cstdlib>

int growth[12];

// Ascending order for qsort.
int func(const void *x, const void *y) { return *(const int *)x - *(const int *)y; }

int main() {
    int k;
    if (scanf("%d", &k) != 1) return 0;
    int total = 0;
    for (int i = 0; i < 12; i++) {
        scanf("%d", &growth[i]);
        total += growth[i];
    }
    if (k == 0) {
        puts("0");
        return 0;
    }
    if (total < k) {
        puts("-1");
        return 0;
    }
    qsort(growth, 12, sizeof(int), func);
    int s = 0, c = 0;
    for (int i = 11; i >= 0; i--) {
        if (growth[i] + s >= k) {
            printf("%d\n", c + 1);
            return 0;
        }
        s += growth[i];
        c++;
    }
    return 0;
}
