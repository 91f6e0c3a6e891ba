// Winner by the larger count: each player removes 1..k1 (first) or 1..k2 (second) objects from
// their own pile of a or b; whoever cannot move loses. Taking one at a time is best, so the first
// wins exactly when a > b. Input: "a b k1 k2". Output: "First" or "Second" and a newline.
// Cost: constant.
#include <cstdio>

int a, b, k1, k2;

int main() {
    if (scanf("%d %d %d %d", &a, &b, &k1, &k2) != 4) return 0;
    puts(b < a ? "First" : "Second");
    return 0;
}
