// Segments for a range of numbers: the total number of seven-segment display segments lit when
// every number from the first bound to the second is shown once. Input: "first second" with
// 1 <= first <= second (32-bit) and a total within 32 bits. Output: the total and a newline.
// Cost: about ten divisions per number in the range.
#include <cstdio>

const int a[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};  // segments of the digits 0..9
int first, second;                                  // the bounds, as read

// Segments of x's decimal digits, last digit first.
static int s(long long x) {
    int sum = 0;
    for (; x > 0; x /= 10) sum += a[x % 10];
    return sum;
}

int main() {
    if (scanf("%d%d", &first, &second) != 2) return 0;
    // A 64-bit counter: a 32-bit one would wrap past second = 2^31 - 1 and never stop.
    long long total = 0;
    for (long long x = first; x <= second; x++) total += s(x);
    printf("%lld\n", total);
    return 0;
}
