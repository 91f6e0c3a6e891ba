// Divisor triple groups: splits n numbers from 1..7 (n a multiple of 3) into triples a < b < c with
// a | b and b | c; only (1,2,4), (1,2,6) and (1,3,6) exist. Input: n, then the n numbers.
// Output: "-1" with no newline, or one triple per line. Cost: O(n).
#include <cstdio>
#include <cstdlib>

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0) {
        fprintf(stderr, "n = %d is negative\n", n);
        return 2;
    }
    int *num = (int *)malloc(((size_t)n + 1) * sizeof(int));
    if (num == NULL) {
        fprintf(stderr, "no memory for %d numbers\n", n);
        return 2;
    }
    int c1 = 0, c2 = 0, c3 = 0, c4 = 0, c6 = 0;
    bool bad = false;  // a 5 or a 7 fits in no triple
    for (int i = 0; i < n && !bad; i++) {
        if (scanf("%d", &num[i]) != 1) break;
        switch (num[i]) {
            case 1: c1++; break;
            case 2: c2++; break;
            case 3: c3++; break;
            case 4: c4++; break;
            case 6: c6++; break;
            case 5: case 7: bad = true; break;
        }
    }
    int s = n / 3;
    if (bad || c1 != s || c2 + c3 != s || c4 + c6 != s || c3 > c6) {
        printf("-1");
        return 0;
    }
    if (c2 == 0) {
        for (int i = 0; i < s; i++) puts("1 3 6");
    } else if (c3 == 0) {
        for (int i = 0; i < c4; i++) puts("1 2 4");
        for (int i = 0; i < c6; i++) puts("1 2 6");
    } else if (c4 == 0) {
        for (int i = 0; i < c2; i++) puts("1 2 6");
        for (int i = 0; i < c3; i++) puts("1 3 6");
    } else {
        for (int i = 0; i < c3; i++) puts("1 3 6");
        for (int i = 0; i < c4; i++) puts("1 2 4");
        for (int i = 0; i < c6 - c3; i++) puts("1 2 6");
    }
    return 0;
}
