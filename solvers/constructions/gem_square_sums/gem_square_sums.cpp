// Gem square sums: fills a 2x2 square with four different gems 1..9 so that the row, column and
// diagonal sums equal six given targets (each 1..20), or prints -1.
// Input: "r1 r2 c1 c2 d1 d2". Output: the square on two lines, or "-1" with no newline.
// Cost: 9^4 candidates.
#include <cstdio>

int main() {
    int r1, r2, c1, c2, d1, d2;
    if (scanf("%d %d %d %d %d %d", &r1, &r2, &c1, &c2, &d1, &d2) != 6) return 0;
    int target[6] = {r1, r2, c1, c2, d1, d2};
    for (int i = 0; i < 6; i++)
        if (target[i] < 1 || target[i] > 20) {
            printf("-1");
            return 0;
        }
    for (int p = 1; p <= 9; p++)
        for (int q = 1; q <= 9; q++)
            for (int s = 1; s <= 9; s++)
                for (int t = 1; t <= 9; t++)
                    if (p + q == r1 && s + t == r2 && p + s == c1 && q + t == c2 && p + t == d1 &&
                        q + s == d2 && p != q && p != s && p != t && q != s && q != t && s != t) {
                        printf("%d %d\n%d %d\n", p, q, s, t);
                        return 0;
                    }
    printf("-1");
    return 0;
}
