// Common divisor element: an element of the array that divides every element, or -1 when there is
// none.
// Keywords: common divisor, divides all, greatest common divisor, array minimum, divisibility,
// divides every element, divisor of all, gcd of the array, common divisor in array.
// Input: n, then n integers; 1 <= n <= 100002 and every value 1 .. 2^31 - 1.
// Output: the element with "%d", or "-1"; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: if such an element exists the smallest is one, so only the minimum is tested.
// Cost: two passes over at most 100002 elements.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

const int MAXN = 100002;
int a[MAXN];  // the elements, as read
int n;

// Reads one integer; refuses it when missing, unreadable or outside 1..hi. It is read into 64 bits
// so that a number too long for 32 bits cannot wrap into range.
static int readInt(const char *name, long long hi) {
    long long v;
    errno = 0;
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "dividing_element: expected n and n integers\n");
        exit(2);
    }
    if (v < 1 || v > hi) {
        fprintf(stderr, "dividing_element: %s = %lld is outside 1..%lld\n", name, v, hi);
        exit(2);
    }
    return (int)v;
}

int main() {
    n = readInt("n", MAXN);  // the capacity of a
    for (int i = 0; i < n; i++) a[i] = readInt("an element", INT_MAX);
    int m = a[0];
    for (int i = 1; i < n; i++)
        if (a[i] < m) m = a[i];
    for (int i = 0; i < n; i++)
        if (a[i] % m != 0) {
            printf("-1");
            return 0;
        }
    printf("%d", m);
    return 0;
}
