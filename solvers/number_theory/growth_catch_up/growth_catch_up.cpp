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
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// Reads one integer into v as "%lld" reads it ("%lli" with base 0): blanks skipped, a sign, then
// every character that can continue the number, however many. Returns 1 when it is a whole number
// within 64 bits, 0 when it is missing or not a number, -1 when it is past the 64-bit range.
// strtoll reports that range on every C library, while "%lld" wraps some numbers past 2^63 on
// others (the WebAssembly build's). Characters come through getchar_unlocked, which is faster
// and safe here: only one thread reads standard input.
static int scanLL(long long *v, int base = 10) {
    std::string t;
    int c = getchar_unlocked();
    while (c != EOF && isspace(c)) c = getchar_unlocked();
    if (c == '+' || c == '-') {
        t += (char)c;
        c = getchar_unlocked();
    }
    while (c != EOF && (isdigit(c) || (base == 0 && (isxdigit(c) || c == 'x' || c == 'X')))) {
        t += (char)c;
        c = getchar_unlocked();
    }
    if (c != EOF) ungetc(c, stdin);
    char *end;
    errno = 0;
    *v = strtoll(t.c_str(), &end, base);
    if (end == t.c_str() || *end != '\0') return 0;
    return errno == ERANGE ? -1 : 1;
}


long long k, b, n, t;  // the instance, as read

// Reads one positive 64-bit integer; refuses it when missing, unreadable, below 1 or beyond 64
// bits ("%lld" saturates such a number and reports it with ERANGE).
static long long readPositive(const char *name) {
    long long v;
    if (scanLL(&v) != 1) {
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
