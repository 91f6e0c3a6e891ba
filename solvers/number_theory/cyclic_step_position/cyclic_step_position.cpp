// Position on a cycle after b steps: positions 1..n stand around a cycle; from position a, walks
// b steps (b > 0 towards higher numbers, n followed by 1; b < 0 towards lower numbers, 1 followed
// by n) and prints the position reached.
// Input: "n a b" with n >= 1, 1 <= a <= n (32-bit). Output: the position, no newline.
// Cost: constant for a start on the cycle (one step per unit of |b| from a start off it).
#include <cstdio>

int n, a, b;  // the instance, as read

int main() {
    if (scanf("%d %d %d", &n, &a, &b) != 3) return 0;
    int position = a;
    if (1 <= a && a <= n) {
        // On the cycle each step moves one place, n steps return to the start, and b steps land
        // b places on modulo n: the walk's end, without taking |b| steps one at a time.
        long long r = ((long long)b % n + n) % n;  // 0 <= r < n, 64 bits for n + n
        position = (int)((position - 1 + r) % n + 1);
    } else {  // a start off the cycle: walk step by step
        if (b > 0)
            for (int i = 0; i < b; i++) position = position < n ? position + 1 : 1;
        // Counting down to b rather than up to -b keeps b = -2^31 within 32 bits.
        if (b < 0)
            for (int i = 0; i > b; i--) position = position == 1 ? n : position - 1;
    }
    printf("%d", position);
    return 0;
}
