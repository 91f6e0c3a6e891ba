// Fewest power strips: the fewest strips that leave at least m free sockets for m devices,
// given k wall sockets and the socket counts of n strips.
// Keywords: power strips, sockets, extension cords, devices, greedy, surge protectors, plug in
// devices, minimum number of strips.
// Input: "n m k", 1 <= n <= 50, 1 <= m <= 2^31-1, 1 <= k <= 2^31-1, then n socket counts,
// each 1 <= a <= 2^31-1.
// Output: "0" when the wall suffices, otherwise the number of strips with "%d", or "-1" when
// all strips are not enough; no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a plugged strip takes one free socket and adds its own; strips with the most sockets
// go first (a bubble sort, descending); the free count is kept in 64 bits.
// Cost: a bubble sort of at most 50 counts.
#include <cstdio>
#include <cstdlib>

int n, m, k;
int a[50];  // socket counts, sorted in descending order

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "power_strip_filters: %s\n", what);
    exit(2);
}

int main() {
    long long vn, vm, vk;  // read wide, so that 4294967297 cannot wrap into range
    if (scanf("%lld %lld %lld", &vn, &vm, &vk) != 3) refuse("expected three integers n m k");
    if (vn < 1 || vn > 50) {
        fprintf(stderr, "power_strip_filters: n = %lld is outside 1..50\n", vn);
        exit(2);
    }
    if (vm < 1 || vm > 2147483647LL || vk < 1 || vk > 2147483647LL) {
        fprintf(stderr, "power_strip_filters: m = %lld, k = %lld: each must lie in 1..2^31-1\n", vm,
                vk);
        exit(2);
    }
    n = (int)vn, m = (int)vm, k = (int)vk;
    for (int i = 0; i < n; i++) {
        long long v;
        if (scanf("%lld", &v) != 1) refuse("expected n socket counts");
        if (v < 1 || v > 2147483647LL) {
            fprintf(stderr, "power_strip_filters: socket count %lld is outside 1..2^31-1\n", v);
            exit(2);
        }
        a[i] = (int)v;
    }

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
