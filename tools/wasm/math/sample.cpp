// Prints one 64-bit hash per function of the results of crmath.cpp's functions on a fixed
// pseudo-random sequence of arguments (any double, bit patterns included; small and moderate
// ones), so that the native build (release preset, crmath under -DCRMATH_NATIVE_TEST, binary128
// from GCC) and the WebAssembly build (wasm preset, where crmath's functions replace the C
// library's) can be compared: tools/wasm/compare_native.py runs both on the same count and wants
// the same lines. Input: the count of arguments. NaN results count as one NaN, whatever their
// sign and payload.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#ifdef CRMATH_NATIVE_TEST
extern "C" {
double cr_sin(double), cr_cos(double), cr_tan(double), cr_atan(double), cr_asin(double);
double cr_acos(double), cr_atan2(double, double), cr_hypot(double, double);
}
#define F(f) cr_##f
#else
#define F(f) f
#endif

static uint64_t state = 4242;
static uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}
static double unit() {
    return (next() >> 11) * 0x1p-53;
}
static double anyDouble() {
    uint64_t u = next();
    double d;
    memcpy(&d, &u, 8);
    return d;
}

int main() {
    long n;
    if (scanf("%ld", &n) != 1 || n < 1) {
        fprintf(stderr, "crmath_sample: expected a count of arguments\n");
        return 2;
    }
    const char *names[8] = {"sin", "cos", "tan", "atan", "asin", "acos", "atan2", "hypot"};
    uint64_t hash[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (long i = 0; i < n; i++) {
        double x;  // every argument drawn in its own statement: a fixed order on every compiler
        if (i % 3 == 0) {
            x = anyDouble();
        } else if (i % 3 == 1) {
            x = (unit() * 2 - 1) * 10;
        } else {
            double m = unit();
            int e = (int)(next() % 80) - 40;
            x = std::ldexp(m, e);
        }
        double y = i % 2 ? anyDouble() : (unit() * 2 - 1) * 100;
        double c = unit() * 2 - 1;
        double r[8] = {F(sin)(x),       F(cos)(x),  F(tan)(x),      F(atan)(x),
                       F(asin)(x / 16), F(acos)(c), F(atan2)(y, x), F(hypot)(x, y)};
        for (int k = 0; k < 8; k++) {
            uint64_t b;
            memcpy(&b, &r[k], 8);
            if (r[k] != r[k]) b = 0x7ff8000000000000ull;
            hash[k] = (hash[k] * 1000003) ^ b;
        }
    }
    for (int k = 0; k < 8; k++) printf("%s %016llx\n", names[k], (unsigned long long)hash[k]);
    return 0;
}
