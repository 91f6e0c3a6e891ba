// Correctly rounded sin, cos, tan, asin, acos, atan and atan2, and the native hypot, for the
// WebAssembly build.
//
// The WebAssembly C library's versions of these are accurate to about one unit in the last
// place, and round differently from the native C library's for one argument in 30 to 300 (tan,
// sin, atan2 and hypot worst): a real-valued answer printed with 14 decimals then differs in its
// last digit. The native ones are nearly correctly rounded (glibc 2.36 on x86-64: the other
// neighbour for 0.1 to 0.2 % of arguments), so these return the double nearest to the exact
// value, which is the native result for all but those few arguments; tools/wasm/math/
// check_mpfr.cpp measures both against MPFR. The wasm preset builds this file as a static
// library on every solver's link line before the C library, so that the linker takes it, in
// place of the C library's versions, into each module that calls one of these functions.
//
// Each function first evaluates in double-double arithmetic (a value hi + lo carried with about
// 2^-100 relative precision at best) with a proven error bound eps, and returns hi when every
// value within eps of hi + lo rounds to hi (Ziv's test). Otherwise, a few times in a thousand,
// it evaluates again in IEEE binary128 (long double on wasm32, 113 bits, software arithmetic
// with correctly rounded operations) and rounds that once. The argument reduction of sin, cos
// and tan is exact for every double: 2/pi to 1536 bits, multiplied out in integers.
//
// Built natively with -DCRMATH_NATIVE_TEST (and GCC's __float128 for binary128), the functions
// are named cr_sin, cr_cos, ... so that check_mpfr.cpp can compare them with MPFR and the native
// library on the same machine: the arithmetic is the same IEEE arithmetic, so are the results.
#include <cstdint>
#include <cstring>

#include "crmath_tables.h"

#ifdef CRMATH_NATIVE_TEST
#define CR(f) cr_##f
typedef __float128 quad;
#else
#define CR(f) f
typedef long double quad;
#endif
static_assert(sizeof(quad) == 16, "binary128 is needed for the slow path");

namespace {

// ------------------------------------------------------------------ double-double arithmetic

struct dd {
    double hi, lo;
};

inline dd twoSum(double a, double b) {
    double s = a + b, bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

inline dd fastTwoSum(double a, double b) {  // |a| >= |b| or a == 0
    double s = a + b;
    return {s, b - (s - a)};
}

// a * b exactly as hi + lo (Dekker's product; no fused multiply-add in WebAssembly), for
// |a|, |b| below 2^995 and a product far above the subnormal range.
inline dd twoProd(double a, double b) {
    const double split = 134217729.0;  // 2^27 + 1
    double p = a * b;
    double ta = split * a, ah = ta - (ta - a), al = a - ah;
    double tb = split * b, bh = tb - (tb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

inline double fabsd(double x) {
    return __builtin_fabs(x);
}

inline uint64_t bitsOf(double x) {
    uint64_t u;
    memcpy(&u, &x, 8);
    return u;
}

inline double fromBits(uint64_t u) {
    double x;
    memcpy(&x, &u, 8);
    return x;
}

// 2^n for -1022 <= n <= 1023.
inline double pow2(int n) {
    return fromBits((uint64_t)(n + 1023) << 52);
}

// True when every value within eps * |hi| of hi + lo (hi = round(hi + lo), hi normal, far from
// overflow) rounds to nearest to hi: lo stays short of half the gap to hi's neighbour on lo's side.
inline bool roundsToHi(double hi, double lo, double eps) {
    uint64_t u = bitsOf(hi) & 0x7fffffffffffffffull;
    double ulp = fromBits(u & 0x7ff0000000000000ull) * 0x1p-52;
    // Toward zero from a power of two, the neighbour is half an ulp away.
    bool towardZero = (hi > 0) != (lo > 0);
    double gap = towardZero && (u & 0x000fffffffffffffull) == 0 ? ulp * 0.5 : ulp;
    return fabsd(lo) + eps * fabsd(hi) < gap * 0.5;
}

// The error bound of sin, cos and atan2's first evaluation, relative to the result: the largest
// terms that sinCosKernel sums in plain double are below 2^-18 of sin r for |r| >= 1/64 (and
// scale with r below), each rounding at 2^-53 of the partial sum, so the error stays below
// 2^-63 of the result; atan2Finite's is smaller still. About one call in 200 goes on to the
// binary128 evaluation.
const double EPS_FAST = 0x1p-62;

// ------------------------------------------------------------------ binary128 helpers

inline quad q3(const double c[3]) {
    return ((quad)c[0] + (quad)c[1]) + (quad)c[2];
}

// Square root of 0 < a < 2^1000 to binary128 precision: the double root and two Newton steps.
quad sqrtQ(quad a) {
    quad s = (quad)__builtin_sqrt((double)a);
    s = s + (a - s * s) / (2 * s);
    s = s + (a - s * s) / (2 * s);
    return s;
}

// 1 / (m (m + 1)) for m = 1 .. 30, rounded to binary128 once: software division is slow.
const quad *inverseProducts() {
    static quad table[31];
    static bool made = false;
    if (!made) {
        for (int m = 1; m <= 30; m++) table[m] = (quad)1 / (quad)(m * (m + 1));
        made = true;
    }
    return table;
}

// sin r and cos r for |r| <= pi/4 + 2^-40, by their series in nested form.
quad sinQ(quad r) {
    const quad *inv = inverseProducts();
    quad r2 = r * r, s = 1;
    for (int k = 15; k >= 1; k--) s = 1 - r2 * s * inv[2 * k];
    return r * s;
}

quad cosQ(quad r) {
    const quad *inv = inverseProducts();
    quad r2 = r * r, c = 1;
    for (int k = 15; k >= 1; k--) c = 1 - r2 * c * inv[2 * k - 1];
    return c;
}

// atan z for 0 <= z <= 1: the argument halved four times (atan z = 2 atan(z / (1 + sqrt(1 + z^2)))),
// to |z| < 0.05, then the series.
quad atanQ(quad z) {
    for (int k = 0; k < 4; k++) z = z / (1 + sqrtQ(1 + z * z));
    quad z2 = z * z, term = z, sum = 0;
    for (int k = 0; k < 60 && term != 0; k++) {
        sum += (k % 2 ? -term : term) / (quad)(2 * k + 1);
        term *= z2;
        if (term < (quad)0x1p-130 * z) break;
    }
    return 16 * sum;
}

// atan2(y, x) for finite y >= 0 and x, not both zero, in binary128.
quad atan2Q(quad y, quad x) {
    quad ax = x < 0 ? -x : x;
    bool swap = y > ax;
    quad a = swap ? atanQ(ax / y) : atanQ(y / ax);
    if (swap) a = q3(PIO2) - a;
    if (x < 0) a = q3(PI) - a;
    return a;
}

// ------------------------------------------------------------------ argument reduction

const int TWO_OVER_PI_WORDS = sizeof(TWO_OVER_PI) / sizeof(TWO_OVER_PI[0]);

// 64 bits of the binary fraction of 2/pi starting at bit `pos` (bit 1 is the first after the
// point); bits at positions below 1 are zeros.
uint64_t twoOverPiBits(int pos) {
    int b = pos - 1;
    if (b <= -64) return 0;
    if (b < 0) return TWO_OVER_PI[0] >> (-b);
    int w = b / 64, s = b % 64;
    uint64_t hi = w < TWO_OVER_PI_WORDS ? TWO_OVER_PI[w] : 0;
    uint64_t lo = w + 1 < TWO_OVER_PI_WORDS ? TWO_OVER_PI[w + 1] : 0;
    return s ? (hi << s) | (lo >> (64 - s)) : hi;
}

// Exact reduction of a finite ax >= pi/4: ax = (4n + q + g) pi/2 for an integer n, the quadrant
// q (0..3) and |g| <= 1/2, returned as g[0] + g[1] + g[2] with 159 bits.
//
// ax = m 2^e with an integer m < 2^53. The bits of 2/pi worth a multiple of 4 once multiplied by
// m 2^e drop out, so ax (2/pi) mod 4 = 4 frac(m W), W the fraction of 2/pi from bit e - 1 on,
// taken to 256 bits (the error, below m 2^-256, is far below the smallest |g| of any double,
// about 2^-62).
int reduceExact(double ax, double g[3]) {
    uint64_t u = bitsOf(ax);
    uint64_t m = (u & 0x000fffffffffffffull) | 0x0010000000000000ull;
    int e = (int)(u >> 52) - 1075;
    uint64_t w[4], f[4];
    for (int k = 0; k < 4; k++) w[k] = twoOverPiBits(e - 1 + 64 * k);
    unsigned __int128 carry = 0;
    for (int k = 3; k >= 0; k--) {
        unsigned __int128 p = (unsigned __int128)m * w[k] + carry;
        f[k] = (uint64_t)p;
        carry = p >> 64;
    }
    int q = (int)(f[0] >> 62);
    f[0] = (f[0] << 2) | (f[1] >> 62);
    f[1] = (f[1] << 2) | (f[2] >> 62);
    f[2] = (f[2] << 2) | (f[3] >> 62);
    f[3] <<= 2;
    bool negative = f[0] >> 63;  // g >= 1/2: take g - 1 in the next quadrant
    if (negative) {
        q = (q + 1) & 3;
        int k = 3;
        for (; k >= 0 && f[k] == 0; k--) {}
        if (k >= 0) {
            f[k] = ~f[k] + 1;
            for (int i = k - 1; i >= 0; i--) f[i] = ~f[i];
        }
    }
    int first = 0;
    while (first < 4 && f[first] == 0) first++;
    if (first == 4) {
        g[0] = g[1] = g[2] = 0;
        return q;
    }
    // 192 bits from the leading one on: a, b, c.
    uint64_t x[6] = {0, 0, 0, 0, 0, 0};
    for (int k = first; k < 4; k++) x[k - first] = f[k];
    int z = __builtin_clzll(x[0]);
    uint64_t a = z ? (x[0] << z) | (x[1] >> (64 - z)) : x[0];
    uint64_t b = z ? (x[1] << z) | (x[2] >> (64 - z)) : x[1];
    uint64_t c = z ? (x[2] << z) | (x[3] >> (64 - z)) : x[2];
    // value = (a 2^-64 + b 2^-128 + c 2^-192) 2^-(64 first + z)
    double scale = pow2(-(64 * first + z) - 53);
    double g0 = (double)(a >> 11);
    double g1 = (double)(((a & 0x7ff) << 42) | (b >> 22)) * 0x1p-53;
    double g2 = (double)(((b & 0x3fffff) << 31) | (c >> 33)) * 0x1p-106;
    double sign = negative ? -scale : scale;
    g[0] = g0 * sign;
    g[1] = g1 * sign;
    g[2] = g2 * sign;
    return q;
}

// Reduction for the first evaluation: x = k pi/2 + (rh + rl), returning k mod 4, with a
// relative error of r below 2^-80. Below 2^20, pi/2 in three parts (Cody and Waite; k times the
// first part is exact); above, the exact reduction.
int reduceFast(double x, double &rh, double &rl) {
    double ax = fabsd(x);
    if (ax < 0x1p20) {
        double k = __builtin_nearbyint(x * 0x1.45f306dc9c883p-1);
        double a = x - k * CW_PIO2[0];
        dd p = twoProd(k, CW_PIO2[1]);
        dd s = twoSum(a, -p.hi);
        dd r = twoSum(s.hi, (s.lo - p.lo) - k * CW_PIO2[2]);
        rh = r.hi;
        rl = r.lo;
        return (int)((int64_t)k & 3);
    }
    double g[3];
    int q = reduceExact(ax, g);
    dd p = twoProd(g[0], PIO2[0]);
    dd r = fastTwoSum(p.hi, p.lo + (g[0] * PIO2[1] + g[1] * PIO2[0]));
    if (x < 0) {
        r.hi = -r.hi;
        r.lo = -r.lo;
        q = (4 - q) & 3;
    }
    rh = r.hi;
    rl = r.lo;
    return q;
}

// The exact reduction in binary128: x = k pi/2 + r, returns k mod 4.
int reduceQ(double x, quad &r) {
    double ax = fabsd(x);
    if (ax <= PIO4[0]) {
        r = x;
        return 0;
    }
    double g[3];
    int q = reduceExact(ax, g);
    quad gq = ((quad)g[0] + (quad)g[1]) + (quad)g[2];
    r = gq * ((quad)PIO2[0] + (quad)PIO2[1]) + gq * (quad)PIO2[2];
    if (x < 0) {
        r = -r;
        q = (4 - q) & 3;
    }
    return q;
}

// ------------------------------------------------------------------ sin and cos

// sin r (wantCos false) or cos r for r = rh + rl, |r| <= pi/4 + 2^-40, as hi + lo with a
// relative error below EPS_FAST: r = j/32 + t, |t| <= 1/64, from the tables of sin(j/32) and
// cos(j/32) and the series of sin t and cos t.
dd sinCosKernel(double rh, double rl, bool wantCos) {
    int j = (int)__builtin_nearbyint(rh * 32);
    int aj = j < 0 ? -j : j;
    const double *T = SIN_COS_TABLE[aj];
    double sh = j < 0 ? -T[0] : T[0], sl = j < 0 ? -T[1] : T[1], ch = T[2], cl = T[3];
    dd t = twoSum(rh - j * 0x1p-5, rl);  // rh - j/32 is exact
    double th = t.hi, tl = t.lo, t2 = th * th;
    double s3 = th * t2 * (-1.0 / 6 + t2 * (1.0 / 120 + t2 * (-1.0 / 5040 + t2 * (1.0 / 362880))));
    double c2 = t2 * (-0.5 + t2 * (1.0 / 24 + t2 * (-1.0 / 720 + t2 * (1.0 / 40320)))) - th * tl;
    if (!wantCos) {  // S cos t + C sin t
        dd p = twoProd(ch, th);
        dd m = twoSum(sh, p.hi);
        double lo = m.lo + p.lo + sl + sh * c2 + ch * tl + cl * th + ch * s3;
        return fastTwoSum(m.hi, lo);
    }
    // C cos t - S sin t
    dd p = twoProd(-sh, th);
    dd m = twoSum(ch, p.hi);
    double lo = m.lo + p.lo + cl + ch * c2 - sh * tl - sl * th - sh * s3;
    return fastTwoSum(m.hi, lo);
}

// sin (wantCos false) or cos of a finite x with |x| >= 2^-26.
double sinCos(double x, bool wantCos) {
    double rh, rl;
    int q = reduceFast(x, rh, rl);
    bool useCos = wantCos != (q & 1);                     // odd quadrants swap sin and cos
    bool negate = wantCos ? (q == 1 || q == 2) : q >= 2;  // and these change the sign
    dd v = sinCosKernel(rh, rl, useCos);
    if (roundsToHi(v.hi, v.lo, EPS_FAST)) return negate ? -v.hi : v.hi;
    quad r;
    q = reduceQ(x, r);
    useCos = wantCos != (q & 1);
    negate = wantCos ? (q == 1 || q == 2) : q >= 2;
    quad s = useCos ? cosQ(r) : sinQ(r);
    return (double)(negate ? -s : s);
}

// ------------------------------------------------------------------ atan2

// atan2(y, x) for finite, nonzero x and y, correctly rounded.
double atan2Finite(double y, double x) {
    double ax = fabsd(x), ay = fabsd(y);
    bool swap = ay > ax;
    double n = swap ? ax : ay, d = swap ? ay : ax;  // atan2 = atan(n/d) then the quadrant
    if (d > 0x1p-400 && d < 0x1p400 && n > d * 0x1p-50) {
        double q = n / d;
        dd p = twoProd(q, d);
        double ql = ((n - p.hi) - p.lo) / d;  // n/d = q + ql
        int j = (int)(q * 64 + 0.5);
        double c = j * 0x1p-6;
        // atan(n/d) = atan(c) + atan(t), t = (z - c) / (1 + z c), |t| <= 1/128
        dd num = twoSum(q - c, ql);  // q - c is exact
        dd zc = twoProd(q, c);
        dd den = fastTwoSum(1.0, zc.hi);
        den = fastTwoSum(den.hi, den.lo + zc.lo + ql * c);
        double th = num.hi / den.hi;
        dd pr = twoProd(th, den.hi);
        double tl = (((num.hi - pr.hi) - pr.lo) + num.lo - th * den.lo) / den.hi;
        double t2 = th * th;
        double t3 = th * t2 * (-1.0 / 3 + t2 * (1.0 / 5 + t2 * (-1.0 / 7 + t2 * (1.0 / 9))));
        dd m = twoSum(ATAN_TABLE[j][0], th);
        dd a = fastTwoSum(m.hi, m.lo + ATAN_TABLE[j][1] + tl + t3);
        if (swap) {  // pi/2 - a
            dd s = twoSum(PIO2[0], -a.hi);
            a = fastTwoSum(s.hi, s.lo + PIO2[1] - a.lo);
        }
        if (x < 0) {  // pi - a
            dd s = twoSum(PI[0], -a.hi);
            a = fastTwoSum(s.hi, s.lo + PI[1] - a.lo);
        }
        if (roundsToHi(a.hi, a.lo, EPS_FAST)) return y < 0 ? -a.hi : a.hi;
    }
    quad a = atan2Q((quad)ay, (quad)x);
    return (double)(y < 0 ? -a : a);
}

}  // namespace

// ------------------------------------------------------------------ the C library's names

extern "C" {

double CR(sin)(double x) {
    if (x != x) return x + x;
    if (fabsd(x) == __builtin_inf()) return x - x;
    if (fabsd(x) < 0x1p-26) return x;  // sin x = x (1 - x^2/6 + ...) rounds to x
    return sinCos(x, false);
}

double CR(cos)(double x) {
    if (x != x) return x + x;
    if (fabsd(x) == __builtin_inf()) return x - x;
    if (fabsd(x) < 0x1p-27) return 1.0;  // 1 - x^2/2 rounds to 1
    return sinCos(x, true);
}

double CR(tan)(double x) {
    if (x != x) return x + x;
    if (fabsd(x) == __builtin_inf()) return x - x;
    if (fabsd(x) < 0x1p-27) return x;  // tan x = x (1 + x^2/3 + ...) rounds to x
    quad r;
    int q = reduceQ(x, r);
    quad s = sinQ(r), c = cosQ(r);
    return (double)(q & 1 ? -c / s : s / c);
}

double CR(atan2)(double y, double x) {
    if (x != x || y != y) return x + y;
    const double inf = __builtin_inf();
    double sy = y < 0 || (y == 0 && __builtin_signbit(y)) ? -1.0 : 1.0;
    bool xNegative = x < 0 || (x == 0 && __builtin_signbit(x));
    if (y == 0) return xNegative ? sy * PI[0] : y;
    if (fabsd(y) == inf) {
        if (x == inf) return sy * PIO4[0];
        if (x == -inf) return sy * THREE_PIO4[0];
        return sy * PIO2[0];
    }
    if (x == 0) return sy * PIO2[0];
    if (x == inf) return sy * 0.0;
    if (x == -inf) return sy * PI[0];
    return atan2Finite(y, x);
}

double CR(atan)(double x) {
    if (x != x) return x + x;
    if (fabsd(x) < 0x1p-27) return x;  // atan x = x (1 - x^2/3 + ...) rounds to x
    if (fabsd(x) == __builtin_inf()) return x < 0 ? -PIO2[0] : PIO2[0];
    return atan2Finite(x, 1.0);
}

double CR(acos)(double x) {
    if (x != x) return x + x;
    if (fabsd(x) > 1) return (x - x) / (x - x);
    if (x == 1) return 0.0;
    if (x == -1) return PI[0];
    if (x == 0) return PIO2[0];
    quad s = sqrtQ(((quad)1 - (quad)x) * ((quad)1 + (quad)x));
    return (double)atan2Q(s, (quad)x);
}

double CR(asin)(double x) {
    if (x != x) return x + x;
    if (fabsd(x) > 1) return (x - x) / (x - x);
    if (fabsd(x) < 0x1p-26) return x;  // asin x = x (1 + x^2/6 + ...) rounds to x
    if (fabsd(x) == 1) return x * PIO2[0];
    quad s = sqrtQ(((quad)1 - (quad)x) * ((quad)1 + (quad)x));
    quad a = atan2Q((quad)fabsd(x), s);
    return (double)(x < 0 ? -a : a);
}

// hypot is the exception: the native library's is not correctly rounded (about 0.6 % of its
// results are the other neighbour) but a square root with one correction step (Borges, "An
// improved algorithm for hypot(a, b)", 2019), which plain double arithmetic reproduces exactly;
// so this is that algorithm, with the same scaling of huge and tiny arguments, and it gives the
// native bits (check_mpfr.cpp compares it with the native hypot).
static double hypotKernel(double ax, double ay) {  // ax >= ay > 0, neither huge nor tiny
    double h = __builtin_sqrt(ax * ax + ay * ay), t1, t2;
    if (h <= 2.0 * ay) {
        double delta = h - ay;
        t1 = ax * (2.0 * delta - ax);
        t2 = (delta - 2.0 * (ax - ay)) * delta;
    } else {
        double delta = h - ax;
        t1 = 2.0 * delta * (ax - 2.0 * ay);
        t2 = (4.0 * delta - ay) * ay + delta * delta;
    }
    return h - (t1 + t2) / (2.0 * h);
}

double CR(hypot)(double x, double y) {
    const double inf = __builtin_inf(), scale = 0x1p-600, eps = 0x1p-54;
    if (fabsd(x) == inf || fabsd(y) == inf) return inf;
    if (x != x || y != y) return x + y;
    x = fabsd(x);
    y = fabsd(y);
    double ax = x < y ? y : x, ay = x < y ? x : y;
    if (ax > 0x1p511) {
        if (ay <= ax * eps) return ax + ay;
        return hypotKernel(ax * scale, ay * scale) / scale;
    }
    if (ay < 0x1p-511) {
        if (ax >= ay / eps) return ax + ay;
        return hypotKernel(ax / scale, ay / scale) * scale;
    }
    if (ay <= ax * eps) return ax + ay;
    return hypotKernel(ax, ay);
}

#ifndef CRMATH_NATIVE_TEST
// The compiler may merge sin(x) and cos(x) of one argument into one call of sincos.
void sincos(double x, double *s, double *c) {
    *s = sin(x);
    *c = cos(x);
}
#endif

}  // extern "C"
