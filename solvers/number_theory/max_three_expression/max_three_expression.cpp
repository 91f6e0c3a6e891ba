// Best bracketing of three numbers: reads small positive x, y, z and prints, with no newline, the
// largest value made by putting + and * between them in this order, with any brackets.
// x*y + z needs no candidate of its own: it never exceeds x*(y + z) (x >= z) or (x + y)*z (x < z).
// Cost: constant.
#include <cstdio>

int x, y, z;

int main() {
    if (scanf("%d", &x) != 1) return 0;
    if (scanf("%d", &y) != 1) return 0;
    if (scanf("%d", &z) != 1) return 0;
    int best = x + y * z;
    int cand[4] = {x * (y + z), x * y * z, (x + y) * z, x + y + z};
    for (int i = 0; i < 4; i++)
        if (cand[i] > best) best = cand[i];
    printf("%d", best);
    return 0;
}
