// Party seating grid: seats n members of parliament (odd and even numbers are two parties) in a
// hall of a rows by b seats so that no two members of one party sit side by side or one behind the
// other; empty seats are allowed.
// Keywords: seating plan, parliament, checkerboard, no two neighbours alike, grid arrangement,
// seating, two parties, no neighbours from the same party, hall.
// Input: n a b, 1 <= n <= 10000, 1 <= a <= 100, 1 <= b <= 100.
// Output: "-1" with no newline when a * b < n; otherwise a lines of b seats (0 for an empty seat),
// every value followed by a blank, each line ending with a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: 1, 2, 3, ... in snake order, rows alternating direction.
// Cost: O(a * b).
#include <cstdio>

long long hall[100][101];

int main() {
    long long n, a, b;
    if (scanf("%lld%lld%lld", &n, &a, &b) != 3) {
        fprintf(stderr, "party_seating_grid: expected three integers n a b\n");
        return 2;
    }
    if (n < 1 || n > 10000 || a < 1 || a > 100 || b < 1 || b > 100) {
        fprintf(stderr,
                "party_seating_grid: n = %lld, a = %lld, b = %lld is outside 1 <= n <= 10000, 1 <= "
                "a, b <= 100\n",
                n, a, b);
        return 2;
    }
    if (a * b < n) {
        printf("-1");
        return 0;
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
