// Growth catch-up: the rule z -> k*z + b runs once a second; a first run starts from 1 and
// lasts n seconds. The fewest seconds after which a second run, starting from t, has at least the
// first run's final value.
// Keywords: bacteria growth, exponential growth, linear recurrence, catch up, seconds needed,
// bacteria, microorganisms, kz + b, seconds, colony of microbes, microorganism population,
// population growth.
// Input: four integers k b n t, each 1 .. 2^63 - 1.
// Output: the number of seconds with "%lld", no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: the first run is stepped while its value stays at most t; the seconds it spends there
// are the second run's head start.
// Cost: about log_k t steps for k >= 2; constant for k = 1, whose values 1 + s*b are counted in
// closed form.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

long long k, b, n, t;  // the instance, as read

// Reads one positive 64-bit integer; refuses it when missing, unreadable, below 1 or beyond 64
// bits ("%lld" saturates such a number and reports it with ERANGE).
static long long readPositive(const char *name) {
    long long v;
    errno = 0;  // "%lld" saturates a number past 64 bits and reports it with ERANGE
    if (scanf("%lld", &v) != 1 || errno == ERANGE) {
        fprintf(stderr, "growth_catch_up: expected four integers k b n t, each 1 .. 2^63 - 1\n");
        exit(2);
    }
    if (v < 1) {
        fprintf(stderr, "growth_catch_up: %s = %lld is below 1\n", name, v);
        exit(2);
    }
    return v;
}

int main() {
    k = readPositive("k");
    b = readPositive("b");
    n = readPositive("n");
    t = readPositive("t");
    long long i = 0;
    if (k == 1) {
        // The values are 1 + s*b: those with s <= (t - 1)/b stay at most t. Stepping one at a
        // time would take up to t / b steps, about 2^63 for b = 1.
        long long within = (t - 1) / b;
        i = within < n ? within : n;
        printf("%lld", n - i);
        return 0;
    }
    // 128-bit: z stays at most t before a step, so k*z + b stays below 2^127.
    __int128 z = 1;
    while (i < n) {
        z = (__int128)k * z + b;
        if (z > t) break;
        i = i + 1;  // a value equal to t still counts
    }
    printf("%lld", n - i);
    return 0;
}
