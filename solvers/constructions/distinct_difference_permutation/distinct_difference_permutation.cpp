// Distinct difference permutation: a permutation of 1..n (n <= 100000) whose neighbours differ by
// exactly k distinct amounts (1 <= k < n): zigzag between the smallest and largest unused numbers
// for k elements, then run through the rest in steps of 1 continuing the last direction.
// Input: "n k". Output: the numbers, each followed by a blank, no newline. Cost: O(n).
#include <cstdio>

int mark[100001];  // 1 once a number is printed

int main() {
    int n, k;
    if (scanf("%d %d", &n, &k) != 2) return 0;
    if (n < 1 || n > 100000 || k < 0 || k > n) {
        fprintf(stderr, "n = %d or k = %d is outside the table (n 1..100000, k 0..n)\n", n, k);
        return 2;
    }
    int lo = 1, hi = n;
    for (int c = 0; c < k; c++) {
        if (c % 2 == 0) { printf("%d ", lo); mark[lo++] = 1; }
        else { printf("%d ", hi); mark[hi--] = 1; }
    }
    if (k % 2 == 1) {  // the zigzag ended on the low side: continue upwards
        for (int v = 1; v <= n; v++)
            if (!mark[v]) printf("%d ", v);
    } else {
        for (int v = n; v >= 1; v--)
            if (!mark[v]) printf("%d ", v);
    }
    return 0;
}
