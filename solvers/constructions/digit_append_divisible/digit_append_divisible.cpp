// Digit append divisible: lengthens a by n digits so that after every step the number is divisible
// by b. Only the first digit needs a search (the smallest that fits); zeros keep it divisible.
// Input: "a b n" (1 <= a, b, n <= 100000). Output: the number, or "-1"; no newline.
// Cost: ten tries and n - 1 zeros.
#include <cstdio>

int a, b, n;
int j;      // the digit being tried
int k;      // found-flag
int i;      // zeros printed

int main() {
    if (scanf("%d %d %d", &a, &b, &n) != 3) return 0;
    a = a * 10;
    for (j = 0; j <= 9; j++) {
        if (a % b == 0) {
            k = 1;
            break;
        }
        a = a + 1;
    }
    if (k) {
        printf("%d", a);
        for (i = 1; i < n; i++) putchar('0');
    } else {
        printf("-1");
    }
    return 0;
}
