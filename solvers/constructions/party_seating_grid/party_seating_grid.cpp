// Party seating grid: seats n members (odd and even numbers are two parties) in an a x b hall so
// that no two of one party are neighbours: 1, 2, 3, ... in snake order, rows alternating
// direction. Input: "n a b" (n <= 10000, a, b <= 100). Output: "-1" with no newline when a*b < n,
// otherwise a lines of b seats (0 for empty), each value followed by a blank. Cost: O(a * b).
#include <cstdio>

long long hall[100][101];

int main() {
    long long n, a, b;
    if (scanf("%lld%lld%lld", &n, &a, &b) != 3) return 0;
    if ((__int128)a * b < n) {
        printf("-1");
        return 0;
    }
    if (a < 0 || a > 100 || b < 0 || b > 101) {
        fprintf(stderr, "a hall of %lld x %lld is outside the 100 x 101 table\n", a, b);
        return 2;
    }
    for (long long r = 0; r < a; r++)
        for (long long c = 0; c < b; c++) {
            long long v = r % 2 == 0 ? r * b + c + 1 : r * b + b - c;
            hall[r][c] = v <= n ? v : 0;
        }
    for (long long r = 0; r < a; r++) {
        for (long long c = 0; c < b; c++) printf("%lld ", hall[r][c]);
        printf("\n");
    }
    return 0;
}
