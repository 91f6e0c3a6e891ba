// Fewest power strips for all devices: reads n, m, k ("%d %d %d", n <= 50) and the socket
// counts of n strips. The wall has k sockets; a plugged strip takes one free socket and adds its
// own. Prints, with no newline, the fewest strips leaving at least m free sockets for m devices
// ("0" when the wall suffices), or "-1" when all strips are not enough. Strips with the most
// sockets go first.
// Cost: a bubble sort of at most 50 counts.
#include <cstdio>

int n, m, k;
int a[50];  // socket counts, sorted in descending order

int main() {
    if (scanf("%d %d %d", &n, &m, &k) != 3) return 0;
    if (n < 0 || n > 50) {
        fprintf(stderr, "n = %d is outside 0..50\n", n);
        return 2;
    }
    for (int i = 0; i < n; i++) scanf("%d", &a[i]);

    for (int p = 0; p < n - 1; p++)
        for (int j = 0; j <= n - p - 2; j++)
            if (a[j] < a[j + 1]) {
                int t = a[j];
                a[j] = a[j + 1];
                a[j + 1] = t;
            }

    if (k >= m) {
        printf("0");
        return 0;
    }
    long long f = k;  // free sockets; 64 bits since up to 50 large counts add up
    for (int i = 1; i <= n; i++) {
        f = f - 1 + a[i - 1];
        if (f >= m) {
            printf("%d", i);
            return 0;
        }
    }
    printf("-1");
    return 0;
}
