// First player wins when one disc fits: players alternately place discs of radius r in an a x b
// rectangle; the first wins exactly when one disc fits (2r at most the shorter side) by taking the
// centre and mirroring. Input: "a b r". Output: "First" or "Second", no newline. Cost: constant.
#include <cstdio>

int a, b, r;

int main() {
    if (scanf("%d%d%d", &a, &b, &r) != 3) return 0;
    int m = a < b ? a : b;
    printf(m < 2LL * r ? "Second" : "First");
    return 0;
}
