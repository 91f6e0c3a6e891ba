// Smallest unpayable sum: with banknotes of n distinct values, each without limit, every sum can
// be paid when a note of value 1 exists, and otherwise 1 cannot. Input: n, then the n values.
// Output: "-1" when a value 1 is present, otherwise "1"; no newline. Cost: at most n reads.
#include <cstdio>

int n;  // number of banknote kinds

int main() {
    if (scanf("%d", &n) != 1) return 0;
    for (int i = 0; i < n; i++) {
        int v;
        if (scanf("%d", &v) != 1) break;
        if (v == 1) {
            printf("-1");
            return 0;  // the rest of the input is not needed
        }
    }
    printf("1");
    return 0;
}
