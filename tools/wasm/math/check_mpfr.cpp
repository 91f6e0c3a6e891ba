// Checks the wasm build's math functions (crmath.cpp) against MPFR and the native C library:
// sin, cos, tan, atan, asin, acos and atan2 must be correctly rounded (MPFR's result), hypot
// must be the native library's, bit for bit.
//
// Built natively (the release preset's target check_mpfr, when MPFR is installed: Debian
// package libmpfr-dev) with crmath.cpp under -DCRMATH_NATIVE_TEST, whose functions are then
// named cr_sin, cr_cos, ...; the arithmetic is the same IEEE arithmetic as in WebAssembly, so
// the results are the wasm build's. For each function it draws N arguments (default 200000)
// from a fixed pseudo-random sequence over several ranges: those the solvers use (angles within
// a few turns, coordinates up to 2^31, cosines in [-1, 1]), every binade from 2^-40 to 2^40,
// and for sin, cos and tan huge ones up to 10^308. It prints, per function, how many results
// differ from MPFR's correctly rounded one (crmath, then the native library) and how many
// differ between crmath and the native library, then "N passed, N failed" where a failure is
// a function with any result other than its reference.
//
//   build/release/bin/check_mpfr [N]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mpfr.h>

extern "C" {
double cr_sin(double), cr_cos(double), cr_tan(double), cr_atan(double), cr_asin(double);
double cr_acos(double), cr_atan2(double, double), cr_hypot(double, double);
}

static uint64_t state = 0x9e3779b97f4a7c15ull;
static uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}
static double unit() {
    return (next() >> 11) * 0x1p-53;
}
static double uniform(double a, double b) {
    return a + (b - a) * unit();
}
// A random double whose binade lies between 2^lo and 2^hi, with a random sign.
static double binade(int lo, int hi) {
    double m = 1 + unit();
    double v = std::ldexp(m, lo + (int)(next() % (uint64_t)(hi - lo + 1)));
    return next() & 1 ? -v : v;
}

static uint64_t bits(double v) {
    uint64_t u;
    memcpy(&u, &v, 8);
    return u;
}

typedef int (*mpfr1)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
typedef int (*mpfr2)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

static double exact1(mpfr1 f, double x) {
    mpfr_t a, r;
    mpfr_inits2(53, a, r, (mpfr_ptr)0);
    mpfr_set_d(a, x, MPFR_RNDN);
    int t = f(r, a, MPFR_RNDN);
    mpfr_subnormalize(r, t, MPFR_RNDN);
    double v = mpfr_get_d(r, MPFR_RNDN);
    mpfr_clears(a, r, (mpfr_ptr)0);
    return v;
}

static double exact2(mpfr2 f, double x, double y) {
    mpfr_t a, b, r;
    mpfr_inits2(53, a, b, r, (mpfr_ptr)0);
    mpfr_set_d(a, x, MPFR_RNDN);
    mpfr_set_d(b, y, MPFR_RNDN);
    int t = f(r, a, b, MPFR_RNDN);
    mpfr_subnormalize(r, t, MPFR_RNDN);
    double v = mpfr_get_d(r, MPFR_RNDN);
    mpfr_clears(a, b, r, (mpfr_ptr)0);
    return v;
}

struct Tally {
    long n = 0, crWrong = 0, nativeWrong = 0, differ = 0;
    long failures = 0;
    void add(double cr, double native, double exact, const char *name, double x, double y) {
        n++;
        bool crOk = bits(cr) == bits(exact), nativeOk = bits(native) == bits(exact);
        bool same = bits(cr) == bits(native);
        crWrong += !crOk;
        nativeWrong += !nativeOk;
        differ += !same;
        bool ok = strcmp(name, "hypot") ? crOk : same;
        if (!ok && ++failures <= 5)
            printf("  %s(%a, %a): crmath %a, native %a, MPFR %a\n", name, x, y, cr, native, exact);
    }
};

// One argument for a one-argument function, by range; the ranges rotate.
static double arg1(const char *name, long i) {
    bool trig = !strcmp(name, "sin") || !strcmp(name, "cos") || !strcmp(name, "tan");
    bool unitRange = !strcmp(name, "asin") || !strcmp(name, "acos");
    switch (i % 5) {
        case 0:
            return unitRange ? uniform(-1, 1) : uniform(-4 * M_PI, 4 * M_PI);
        case 1:
            return unitRange ? uniform(0.9, 1) * (next() & 1 ? 1 : -1) : uniform(-1, 1);
        case 2:
            return unitRange ? binade(-40, -1) : binade(-40, 40);
        case 3:
            return trig ? binade(40, 1023) : unitRange ? uniform(-1, 1) : binade(-20, 31);
        default:
            return unitRange ? 1 - std::ldexp(unit(), -(int)(next() % 50))
                             : uniform(-2147483647.0, 2147483647.0) / 10;
    }
}

int main(int argc, char **argv) {
    long n = argc > 1 ? atol(argv[1]) : 200000;
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    struct One {
        const char *name;
        double (*cr)(double);
        double (*native)(double);
        mpfr1 exact;
    };
    One ones[] = {{"sin", cr_sin, sin, mpfr_sin},     {"cos", cr_cos, cos, mpfr_cos},
                  {"tan", cr_tan, tan, mpfr_tan},     {"atan", cr_atan, atan, mpfr_atan},
                  {"asin", cr_asin, asin, mpfr_asin}, {"acos", cr_acos, acos, mpfr_acos}};
    int passed = 0, failed = 0;
    printf("%-6s %9s %14s %14s %14s\n", "", "arguments", "crmath!=MPFR", "native!=MPFR",
           "crmath!=native");
    for (const One &f : ones) {
        Tally t;
        for (long i = 0; i < n; i++) {
            double x = arg1(f.name, i);
            t.add(f.cr(x), f.native(x), exact1(f.exact, x), f.name, x, 0);
        }
        printf("%-6s %9ld %14ld %14ld %14ld\n", f.name, t.n, t.crWrong, t.nativeWrong, t.differ);
        (t.failures ? failed : passed)++;
    }
    struct Two {
        const char *name;
        double (*cr)(double, double);
        double (*native)(double, double);
        mpfr2 exact;
    };
    Two twos[] = {{"atan2", cr_atan2, atan2, mpfr_atan2}, {"hypot", cr_hypot, hypot, mpfr_hypot}};
    for (const Two &f : twos) {
        Tally t;
        for (long i = 0; i < n; i++) {
            double x, y;
            switch (i % 4) {
                case 0:
                    x = uniform(-2147483647.0, 2147483647.0) / 10,
                    y = uniform(-2147483647.0, 2147483647.0) / 10;
                    break;
                case 1:
                    x = uniform(-100, 100), y = uniform(-100, 100);
                    break;
                case 2:
                    x = binade(-40, 40), y = binade(-40, 40);
                    break;
                default:
                    x = binade(-1000, 1000), y = binade(-1000, 1000);
                    break;
            }
            t.add(f.cr(y, x), f.native(y, x), exact2(f.exact, y, x), f.name, y, x);
        }
        printf("%-6s %9ld %14ld %14ld %14ld\n", f.name, t.n, t.crWrong, t.nativeWrong, t.differ);
        (t.failures ? failed : passed)++;
    }
    printf("%d passed, %d failed\n", passed, failed);
    return failed ? 1 : 0;
}
