// Growth catch-up: the rule z -> k*z + b runs once a second. The first run starts from 1 and
// lasts n seconds; prints, with "%ld" and no newline, the fewest seconds after which a second run
// starting from t has at least the first run's final value. Reads k, b, n, t (64-bit, positive).
// Cost: one step per second of the first run while its value stays at most t: about log_k t
// steps for k >= 2; constant for k = 1, whose values 1 + s*b are counted in closed form.
#include <cstdio>

long k, b, n, t;  // the instance, as read

int main() {
    if (scanf("%ld %ld %ld %ld", &k, &b, &n, &t) != 4) return 0;
    long i = 0;
    if (k == 1) {
        // The values are 1 + s*b: those with s <= (t - 1)/b stay at most t. Stepping one at a
        // time would take up to t / b steps, about 2^63 for b = 1.
        long within = (t - 1) / b;
        i = within < n ? within : n;
        printf("%ld", n - i);
        return 0;
    }
    // 128-bit: z stays at most t before a step, so k*z + b stays below 2^127.
    __int128 z = 1;
    while (i < n) {
        z = (__int128)k * z + b;
        if (z > t) break;
        i = i + 1;  // a value equal to t still counts
    }
    printf("%ld", n - i);
    return 0;
}
