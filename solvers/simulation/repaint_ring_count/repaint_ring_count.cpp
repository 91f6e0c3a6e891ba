// Repaint ring count: on an n x m chessboard with a black top-left square, black squares are
// painted at minute 0 and then again each minute while their four diagonal neighbours were all
// painted the minute before, so a square k rings deep is painted k + 1 times. Reads "n m" and x
// and prints, with a newline, how many squares are painted exactly x times: the black squares on
// the border of the rectangle left after removing x - 1 rings.
// Cost: constant.
#include <cstdio>

unsigned n, m, x;

int main() {
    if (scanf("%u %u", &n, &m) != 2) return 0;
    if (scanf("%u", &x) != 1) return 0;
    // 64-bit so that 2(x - 1) and a + 1 cannot wrap for any 32-bit input.
    unsigned long long a = n > m ? n : m, b = n < m ? n : m;
    unsigned long long d = 2 * ((unsigned long long)x - 1);
    if (d >= a || d >= b) {
        printf("0\n");
        return 0;
    }
    a -= d;
    b -= d;
    // Top and bottom rows; the bottom row starts white when b is even.
    unsigned long long h;
    if (b <= 1)
        h = (a + 1) / 2;
    else
        h = 2 * ((a + 1) / 2) - (a % 2 == 1 && b % 2 == 0 ? 1 : 0);
    // Left and right columns without corners; the right one starts white when a is even.
    unsigned long long v = 0;
    if (b >= 2) v = 2 * ((b - 2) / 2) + (b % 2 == 1 && a % 2 == 0 ? 1 : 0);
    printf("%llu\n", h + v);
    return 0;
}
