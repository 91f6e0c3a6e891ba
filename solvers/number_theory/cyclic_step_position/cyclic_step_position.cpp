// Position on a cycle after b steps: positions 1..n stand around a cycle; from position a, walks
// b steps (b > 0 towards higher numbers, n followed by 1; b < 0 towards lower numbers, 1 followed
// by n) and prints the position reached.
// Keywords: circular walk, wrap around, modular position, cycle, modular arithmetic, walk around a
// circle, entrances in a circle, move forward or back, wrap.
// Input: three integers n a b, 1 <= n <= 2^31-1, 1 <= a <= n, -2^31 <= b <= 2^31-1.
// Output: the position with "%d", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: b steps land b places on modulo n, so the walk's end is found without taking |b|
// steps one at a time.
// Cost: constant.
#include <climits>
#include <cstdio>
#include <cstdlib>

int n, a, b;  // the instance, as read

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "cyclic_step_position: %s\n", what);
    exit(2);
}

int main() {
    long long n64, a64, b64;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld %lld", &n64, &a64, &b64) != 3) refuse("expected three integers n a b");
    if (n64 < 1 || n64 > INT_MAX) refuse("n is outside 1..2^31-1");
    if (a64 < 1 || a64 > n64) refuse("a is outside 1..n");
    if (b64 < INT_MIN || b64 > INT_MAX) refuse("b is outside -2^31..2^31-1");
    n = (int)n64, a = (int)a64, b = (int)b64;
    int position = a;
    // Each step moves one place, n steps return to the start, and b steps land b places on
    // modulo n.
    long long r = ((long long)b % n + n) % n;  // 0 <= r < n, 64 bits for n + n
    position = (int)((position - 1 + r) % n + 1);
    printf("%d", position);
    return 0;
}
