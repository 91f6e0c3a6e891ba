// Card row arrangement: lays zero cards showing 0 and one cards showing 1 (each up to 10^6) in a
// row with no two 0s side by side and no three 1s in a row, or prints -1; such a row exists
// exactly when zero <= one + 1 and one <= 2 * zero + 2.
// Input: "zero one". Output: the row of digits and a newline, or "-1" and a newline.
// Cost: O(zero + one).
#include <cstdio>
#include <cstdlib>

int zero, one;
char *card;  // zero + one cards, each 0 or 1

// Writes the row as digits and ends the line.
void print(long long len) {
    for (long long i = 0; i < len; i++) printf("%d", card[i]);
    printf("\n");
}

int main() {
    if (scanf("%d%d", &zero, &one) != 2) return 0;
    if (one > 2LL * zero + 2 || zero > (long long)one + 1) {
        printf("-1\n");
        return 0;
    }
    if (zero < 0 || one < 0) {
        fprintf(stderr, "card counts %d %d are negative\n", zero, one);
        return 2;
    }
    long long len = (long long)zero + one;
    card = (char *)malloc((size_t)len + 1);
    if (card == NULL) {
        printf("未分配成功\n");
        return 1;
    }
    long long c = 0;
    if (zero == one + 1 || zero == one) {
        for (long long i = 0; i < len; i++) card[i] = (char)(i % 2);  // 0101...
    } else if (one == zero + 1) {
        for (int i = 0; i < zero; i++) { card[c++] = 0; card[c++] = 1; }
        card[c++] = 1;
    } else {
        int t = one - zero - 2;  // blocks 1 1 0, then 1 0, then a final 1 1
        for (int i = 0; i < t; i++) { card[c++] = 1; card[c++] = 1; card[c++] = 0; }
        for (int i = 0; i < zero - t; i++) { card[c++] = 1; card[c++] = 0; }
        card[c++] = 1;
        card[c++] = 1;
    }
    print(len);
    return 0;
}
