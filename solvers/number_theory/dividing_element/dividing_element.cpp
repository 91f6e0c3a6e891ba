// Common divisor element: reads n (1 <= n <= 100002) and n positive integers, and prints an
// element that divides every element (the smallest, which is the only candidate), or "-1";
// no newline follows.
// Cost: two passes over at most 100002 elements.
#include <cstdio>

const int MAXN = 100002;
int a[MAXN];  // the elements, as read
int n;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 1 || n > MAXN) {
        fprintf(stderr, "n = %d is outside 1..%d\n", n, MAXN);
        return 2;
    }
    for (int i = 0; i < n; i++)
        if (scanf("%d", &a[i]) != 1) return 0;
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
